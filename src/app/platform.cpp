#include "app/platform.h"

#include "model/text.h"

namespace scorivel {

void showErrorBox(Platform& platform, std::string_view text)
{
    platform.beep(BeepKind::Exclamation);
    platform.messageBox(text, "Erreur !", MessageButtons::Ok, MessageIcon::Exclamation);
}

bool Platform::savePngPicture(const std::string&, int, int, int, const std::function<void(Surface&)>&)
{
    return false;
}

std::optional<std::string> Platform::chooseFolder(std::string_view, const std::string&)
{
    return std::nullopt;
}

void Platform::showProgress(std::string_view, int, int) {}

} // namespace scorivel
