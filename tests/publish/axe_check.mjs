// Runs axe-core in headless Chromium on the pages given; exits 1 on any violation.
// node axe_check.mjs NODE_MODULES CHROMIUM PAGE...
import fs from 'fs';
import path from 'path';
import { pathToFileURL } from 'url';

const [modules, chromiumPath, ...pages] = process.argv.slice(2);
const { chromium } = await import(pathToFileURL(path.join(modules, 'playwright-core', 'index.mjs')).href);
const axeSource = fs.readFileSync(path.join(modules, 'axe-core', 'axe.min.js'), 'utf8');
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update'],
});
const page = await browser.newPage();
let violations = 0;
for (const file of pages) {
  await page.goto(pathToFileURL(file).href);
  await page.addScriptTag({ content: axeSource });
  const result = await page.evaluate(() => axe.run(document));
  for (const v of result.violations) {
    violations++;
    console.log(`${path.basename(file)}: ${v.id} (${v.impact}) ${v.help}`);
  }
}
await browser.close();
console.log(`axe-core: ${pages.length} pages, ${violations} violations`);
process.exit(violations ? 1 : 0);
