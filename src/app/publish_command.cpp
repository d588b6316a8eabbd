#include "app/publish_command.h"

#include "model/file_io.h"
#include "model/safe_file.h"
#include "model/text.h"

#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

namespace scorivel {

namespace fs = std::filesystem;

namespace {

std::string quoted(const std::string& path)
{
    return w1252("« ") + utf8ToWindows1252(path) + w1252(" »");
}

bool isPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The names an earlier publication wrote, from its marker; nothing when there is none.
std::optional<std::set<std::string>> earlierPublication(const fs::path& folder)
{
    const FileContents marker = readWholeFile((folder / std::string(publicationMarker)).string(), 1 << 20);
    if (marker.error != FileReadError::None)
        return std::nullopt;
    std::set<std::string> names;
    std::size_t start = 0;
    const std::string& text = marker.bytes;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string name = text.substr(start, end - start);
        if (isPlainName(name) && name != publicationMarker)
            names.insert(name);
        start = end + 1;
    }
    return names;
}

// What the folder is: "" when it may take the publication, else why not.
std::string prepareFolder(const fs::path& folder, std::optional<std::set<std::string>>& earlier)
{
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) {
        if (!fs::create_directory(folder, error))
            return w1252("Le dossier ") + quoted(folder.string()) + w1252(" n'a pas pu être créé : ") +
                   utf8ToWindows1252(error.message()) + ".";
        return {};
    }
    if (!fs::is_directory(status))
        return quoted(folder.string()) + w1252(" n'est pas un dossier.");
    earlier = earlierPublication(folder);
    if (earlier)
        return {};
    if (fs::directory_iterator(folder, error) != fs::directory_iterator() || error)
        return w1252("Le dossier ") + quoted(folder.string()) +
               w1252(" contient d'autres fichiers et aucune publication : choisissez un dossier vide ou "
                     "celui d'une publication précédente.");
    return {};
}

bool sameBytes(const fs::path& path, const std::string& bytes)
{
    const FileContents old = readWholeFile(path.string(), bytes.size() + 1);
    return old.error == FileReadError::None && old.bytes == bytes;
}

} // namespace

PublishSummary publishSeason(const Championship& c, const std::string& folderName,
                             const PublicationOptions& options, const PublishProgress& progress)
{
    PublishSummary summary;
    if (folderName.empty()) {
        summary.error = w1252("Aucun dossier de publication n'est indiqué.");
        return summary;
    }
    const fs::path folder(folderName);
    std::optional<std::set<std::string>> earlier;
    summary.error = prepareFolder(folder, earlier);
    if (!summary.error.empty())
        return summary;

    std::vector<PublishedFile> files = buildPublication(c, options);
    std::string marker = "Scorivel\n";
    for (const PublishedFile& file : files)
        marker += file.name + "\n";
    files.push_back({std::string(publicationMarker), marker});

    const int total = static_cast<int>(files.size());
    int done = 0;
    for (const PublishedFile& file : files) {
        const fs::path path = folder / file.name;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        // A link or a folder under one of our names could lead the write out of the folder.
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            summary.error = quoted(path.string()) + w1252(" n'est pas un fichier ordinaire : la publication "
                                                          "ne le remplace pas.");
            return summary;
        }
        if (fs::exists(status) && sameBytes(path, file.bytes)) {
            ++summary.unchanged;
        } else if (replaceFileSafely(path.string(), [&](ByteSink& out) { return out.write(file.bytes); })) {
            ++summary.written;
        } else {
            summary.error = w1252("Le fichier ") + quoted(path.string()) + w1252(" n'a pas pu être écrit.");
            return summary;
        }
        if (progress)
            progress(++done, total);
    }
    if (earlier) {
        std::set<std::string> now;
        for (const PublishedFile& file : files)
            now.insert(file.name);
        for (const std::string& name : *earlier) {
            if (now.count(name) != 0)
                continue;
            std::error_code error;
            const fs::path path = folder / name;
            if (fs::is_regular_file(fs::symlink_status(path, error)) && fs::remove(path, error))
                ++summary.removed;
        }
    }
    return summary;
}

void publishFromWindow(const Championship& c, Platform& platform)
{
    std::string start;
    if (!c.fileName.empty())
        start = fs::path(c.fileName).parent_path().string();
    const std::optional<std::string> folder =
        platform.chooseFolder(w1252("Publier la saison dans le dossier"), start);
    if (!folder)
        return;
    const std::string text = w1252("Publication de la saison…");
    platform.showProgress(text, 0, 1);
    const PublishSummary summary =
        publishSeason(c, *folder, {}, [&](int done, int total) { platform.showProgress(text, done, total); });
    platform.showProgress(text, 1, 1);
    if (!summary.error.empty()) {
        showErrorBox(platform, summary.error);
        return;
    }
    platform.messageBox(publishSummaryText(summary, *folder) +
                            w1252("\n\nLa page d'accueil est index.html ; le "
                                  "bulletin, bulletin.pdf ; le fil, feed.xml."),
                        w1252("Publier"), MessageButtons::Ok, MessageIcon::Information);
}

std::string publishSummaryText(const PublishSummary& summary, const std::string& folder)
{
    const auto count = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + w1252(n > 1 ? many : one);
    };
    std::string text = count(summary.written, "fichier écrit", "fichiers écrits") + ", " +
                       count(summary.unchanged, "inchangé", "inchangés");
    if (summary.removed > 0)
        text += ", " + count(summary.removed, "supprimé", "supprimés");
    return text + w1252(" dans ") + quoted(folder) + ".";
}

} // namespace scorivel
