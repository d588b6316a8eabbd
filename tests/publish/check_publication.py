#!/usr/bin/env python3
"""Publishes real and small seasons with scorivel-cli and reads the result with real parsers:
every page as HTML (tags balanced, tables captioned, headers scoped, numbers right-aligned),
every link and anchor, the Atom feed as XML, the PDF's text through pdftotext. Where the Nu
HTML checker (vnu.jar, with java) or axe-core with Chromium and playwright-core are found
(SCORIVEL_WEB_CHECKS names a node_modules folder, tools/install-web-checks makes one), they
run too."""
import hashlib
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
NUMBER = re.compile(r"^[+-]?\d+([.,]\d+)?\*?$")
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


class PageReader(html.parser.HTMLParser):
    def __init__(self, name):
        super().__init__(convert_charrefs=True)
        self.name = name
        self.stack = []
        self.ids = set()
        self.links = []
        self.lang = None
        self.h1 = 0
        self.last_table_child = None
        self.cell = None  # (tag, attrs, text)

    def error_here(self, text):
        fail(f"{self.name}:{self.getpos()[0]}: {text}")

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            if a["id"] in self.ids:
                self.error_here(f"id {a['id']} twice")
            self.ids.add(a["id"])
        if tag == "html":
            self.lang = a.get("lang")
        if tag == "h1":
            self.h1 += 1
        if tag in ("a", "link") and "href" in a:
            self.links.append(a["href"])
        if self.stack and self.stack[-1] == "table" and self.last_table_child is None:
            self.last_table_child = tag
            if tag != "caption":
                self.error_here("a table without a caption first")
        if tag == "table":
            self.last_table_child = None
        if tag == "th" and "scope" not in a:
            self.error_here("a header cell without scope")
        if tag in ("td", "th"):
            self.cell = (tag, a, "")
        if tag not in VOID:
            self.stack.append(tag)

    def handle_startendtag(self, tag, attrs):
        a = dict(attrs)
        if "id" in a:
            self.ids.add(a["id"])

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.error_here(f"</{tag}> closes <{self.stack[-1] if self.stack else 'nothing'}>")
            if tag in self.stack:
                while self.stack and self.stack.pop() != tag:
                    pass
            return
        self.stack.pop()
        if tag in ("td", "th") and self.cell:
            kind, attrs, text = self.cell
            if kind == "td" and NUMBER.match(text.strip()) and "num" not in attrs.get("class", ""):
                self.error_here(f"number '{text.strip()}' not right-aligned")
            self.cell = None

    def handle_data(self, data):
        if self.cell:
            self.cell = (self.cell[0], self.cell[1], self.cell[2] + data)


def run(cli, *args, expect=0):
    result = subprocess.run([cli, *args], capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=60)
    if result.returncode != expect:
        fail(f"{' '.join(args)}: exit {result.returncode}, expected {expect}: {result.stderr.strip()}")
    return result


def digest(folder):
    out = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            out[name] = hashlib.sha256(f.read()).hexdigest()
    return out


def check_site(folder, team_names):
    pages = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".html"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = f.read()
            reader = PageReader(name)
            reader.feed(text)
            reader.close()
            if reader.stack:
                fail(f"{name}: unclosed {reader.stack}")
            if reader.lang != "fr":
                fail(f"{name}: lang is {reader.lang}")
            if reader.h1 != 1:
                fail(f"{name}: {reader.h1} h1")
            pages[name] = reader
    for name, reader in pages.items():
        for href in reader.links:
            if re.match(r"^[a-z]+:", href):
                continue
            target, _, anchor = href.partition("#")
            target = target or name
            if not os.path.exists(os.path.join(folder, target)):
                fail(f"{name}: link to missing {target}")
            elif anchor and target in pages and anchor not in pages[target].ids:
                fail(f"{name}: link to missing anchor {href}")
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        index = f.read()
    for team in team_names:
        if team not in index:
            fail(f"index.html lacks {team}")
    if "Forme" not in index or "V victoire" not in index:
        fail("index.html: the form column or its meaning is missing")

    atom = "{http://www.w3.org/2005/Atom}"
    feed = ET.parse(os.path.join(folder, "feed.xml")).getroot()
    if feed.tag != atom + "feed":
        fail("feed.xml is not an Atom feed")
    for child in ("id", "title", "updated"):
        if feed.find(atom + child) is None:
            fail(f"feed.xml: no {child}")
    ids = [e.findtext(atom + "id") for e in feed.findall(atom + "entry")]
    if len(ids) != len(set(ids)) or not ids:
        fail(f"feed.xml: entry ids {ids}")
    for entry in feed.findall(atom + "entry"):
        if not re.match(r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z$", entry.findtext(atom + "updated") or ""):
            fail("feed.xml: an entry's updated is no date")

    with open(os.path.join(folder, "bulletin.pdf"), "rb") as f:
        pdf = f.read()
    if not pdf.startswith(b"%PDF-1.4") or not pdf.rstrip().endswith(b"%%EOF"):
        fail("bulletin.pdf is not a PDF")
    if shutil.which("pdftotext"):
        text = subprocess.run(["pdftotext", "-layout", os.path.join(folder, "bulletin.pdf"), "-"],
                              capture_output=True, text=True).stdout
        for word in ["Classement", *team_names]:
            if word not in text:
                fail(f"bulletin.pdf: no '{word}' in its text")
    else:
        print("pdftotext not found: the bulletin's text is not read")
    return pages


def check_calendar(path, events):
    """An iCalendar file: CR LF lines, one VCALENDAR, the events with their own UIDs."""
    with open(path, "rb") as f:
        data = f.read()
    lines = data.split(b"\r\n")
    if b"\n" in data.replace(b"\r\n", b"") or lines[0] != b"BEGIN:VCALENDAR" or lines[-2] != b"END:VCALENDAR":
        fail(f"{path}: not an iCalendar file")
        return
    uids = [l for l in lines if l.startswith(b"UID:")]
    if len(uids) != events or len(set(uids)) != len(uids):
        fail(f"{path}: {len(uids)} events, expected {events}, or UIDs repeated")


def external_checks(folder):
    modules = os.environ.get("SCORIVEL_WEB_CHECKS", "")
    vnu = os.path.join(modules, "vnu-jar", "build", "dist", "vnu.jar")
    pages = sorted(os.path.join(folder, n) for n in os.listdir(folder) if n.endswith(".html"))
    if modules and os.path.exists(vnu) and shutil.which("java"):
        result = subprocess.run(["java", "-jar", vnu, "--errors-only", *pages], capture_output=True, text=True)
        if result.returncode != 0:
            fail("Nu HTML checker: " + result.stderr.strip()[:2000])
        else:
            print(f"Nu HTML checker: {len(pages)} pages without error")
    else:
        print("Nu HTML checker not found: skipped")
    chromium = shutil.which("chromium")
    axe = os.path.join(modules, "axe-core", "axe.min.js")
    playwright = os.path.join(modules, "playwright-core", "index.mjs")
    if modules and chromium and os.path.exists(axe) and os.path.exists(playwright) and shutil.which("node"):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "axe_check.mjs")
        team = next(p for p in pages if os.path.basename(p).startswith("equipe-"))
        result = subprocess.run(["node", script, modules, chromium, os.path.join(folder, "index.html"), team],
                                capture_output=True, text=True, timeout=120)
        print(result.stdout.strip())
        if result.returncode != 0:
            fail("axe-core: " + result.stdout.strip()[:2000] + result.stderr.strip()[:500])
    else:
        print("axe-core with Chromium not found: skipped")


def main():
    cli, data, examples = sys.argv[1], sys.argv[2], sys.argv[3]
    work = tempfile.mkdtemp(prefix="scorivel-publish-")
    try:
        real = os.path.join(examples, "england-1-2011-12.vrp")
        site = os.path.join(work, "site")
        out = run(cli, "publish", real, site).stdout
        if "fichiers écrits" not in out:
            fail(f"no summary: {out!r}")
        teams = ["Man City", "Man United", "Wolves", "Blackburn"]
        check_site(site, teams)
        if "Relégation" not in open(os.path.join(site, "index.html"), encoding="utf-8").read():
            fail("index.html: no relegation zone in the legend")
        external_checks(site)

        # Published again: the same bytes, nothing rewritten.
        before = digest(site)
        mtimes = {n: os.stat(os.path.join(site, n)).st_mtime_ns for n in before}
        again = run(cli, "publish", real, site).stdout
        if not again.startswith("0 fichier écrit"):
            fail(f"a second publication rewrote files: {again!r}")
        if digest(site) != before or any(os.stat(os.path.join(site, n)).st_mtime_ns != t for n, t in mtimes.items()):
            fail("a second publication changed the folder")

        # A season under way: the next matchday, a deduction's footnote, a forfeit; the same
        # folder then loses the pages of the teams it no longer has.
        small = os.path.join(work, "amateurs.vrp")
        run(cli, "import", os.path.join(data, "publish", "amateurs.txt"), small)
        run(cli, "publish", small, site, "--date", "21-09-2026", "--title", "Coteaux")
        pages = check_site(site, ["Chavanay", "Étoile Lyon", "Saint-Étienne B"])
        index = open(os.path.join(site, "index.html"), encoding="utf-8").read()
        for needed in ["Prochaine journée", "terrain non conforme", "Vienne</a></th><td class=\"num\">2*", "21-09-2026"]:
            if needed not in index:
                fail(f"index.html of the small season lacks {needed!r}")
        for needed in ["Montée (places 1 à 2)", "Barrage (5e place)", "Relégation (dernière place)",
                       'title="Montée (places 1 à 2)">M</span>']:
            if needed not in index:
                fail(f"index.html of the small season lacks the zone {needed!r}")
        check_calendar(os.path.join(site, "calendrier.ics"), 12)
        check_calendar(os.path.join(site, "equipe-vienne.ics"), 4)
        if os.path.exists(os.path.join(site, "equipe-man-city.html")):
            fail("the pages of the earlier season's teams were kept")
        if "equipe-etoile-lyon.html" not in pages:
            fail(f"no page for Étoile Lyon: {sorted(pages)}")

        # Refusals: a folder of other files, a link under one of the publication's names.
        other = os.path.join(work, "other")
        os.mkdir(other)
        with open(os.path.join(other, "notes.txt"), "w") as f:
            f.write("mine\n")
        result = run(cli, "publish", real, other, expect=1)
        if "contient d'autres fichiers" not in result.stderr or os.listdir(other) != ["notes.txt"]:
            fail(f"a folder of other files was used: {result.stderr!r} {os.listdir(other)}")
        outside = os.path.join(work, "outside.html")
        with open(outside, "w") as f:
            f.write("outside\n")
        os.remove(os.path.join(site, "index.html"))
        os.symlink(outside, os.path.join(site, "index.html"))
        result = run(cli, "publish", real, site, expect=1)
        if open(outside).read() != "outside\n" or "fichier ordinaire" not in result.stderr:
            fail("a link in the folder led the publication outside it")
        run(cli, "publish", real, site, "--date", "31-02-2026", expect=2)

        # The bulletin alone.
        bulletin = os.path.join(work, "bulletin")
        run(cli, "publish", small, bulletin, "--bulletin-only")
        if sorted(os.listdir(bulletin)) != [".scorivel-publication", "bulletin.pdf"]:
            fail(f"--bulletin-only wrote {sorted(os.listdir(bulletin))}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print(f"{len(failures)} problems")
        return 1
    print("publication checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
