#pragma once

#include <QString>

#include <string>

class QTranslator;

namespace scorivel {

// Installs Qt's French texts for its own dialogs: the copy built into the program, else
// the system's. The translator must outlive the dialogs; false when none was found.
bool installQtFrench(QTranslator& translator);

// Sets the language of every text, the core's and the window's: tr(), the .ui forms and the
// menus all reach the program's catalogue (resources/i18n) through one translator, and
// Qt's own dialogs take Qt's translation of that language. An unknown code gives French.
void chooseInterfaceLanguage(const std::string& code);

// The language the settings file asks for ("options"/"langue"), else the system's.
std::string startingInterfaceLanguage(const std::string& chosen);

// A text of the window written in French (UTF-8) in the current language: the menus' and
// other widgets' texts not made by a .ui form.
QString interfaceText(const char* french);

} // namespace scorivel
