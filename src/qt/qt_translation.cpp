#include "qt/qt_translation.h"

#include "model/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#ifdef SCORIVEL_BUNDLED_QT_FRENCH
static void initialiseTranslations()
{
    Q_INIT_RESOURCE(scorivel_translations);
}
#endif

namespace scorivel {

bool installQtFrench(QTranslator& translator)
{
#ifdef SCORIVEL_BUNDLED_QT_FRENCH
    initialiseTranslations();
    bool loaded = translator.load(QStringLiteral(":/translations/qtbase_fr.qm"));
#else
    bool loaded = false;
#endif
    if (!loaded)
        loaded = translator.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return loaded && QCoreApplication::installTranslator(&translator);
}

namespace {

// Answers tr() and the .ui forms from the program's catalogue: first under the text's Qt
// context, then without one. Qt's own texts are not there: an empty answer lets Qt ask
// the next translator.
class CatalogueTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int) const override
    {
        if (sourceText == nullptr || *sourceText == '\0')
            return {};
        const char* where = disambiguation != nullptr && *disambiguation != '\0' ? disambiguation : context;
        std::optional<std::string> found = findTranslationUtf8(where != nullptr ? where : "", sourceText);
        if (!found)
            found = findTranslationUtf8("", sourceText);
        return found ? QString::fromStdString(*found) : QString();
    }
    bool isEmpty() const override { return false; }
};

struct InstalledTranslators {
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<CatalogueTranslator> catalogue;
};

InstalledTranslators& installed()
{
    static InstalledTranslators translators;
    return translators;
}

} // namespace

void chooseInterfaceLanguage(const std::string& code)
{
    if (!setLanguage(code))
        setLanguage(sourceLanguage);
    const std::string language = currentLanguage();
    InstalledTranslators& t = installed();
    for (QTranslator* old :
         {static_cast<QTranslator*>(t.qt.get()), static_cast<QTranslator*>(t.catalogue.get())})
        if (old != nullptr)
            QCoreApplication::removeTranslator(old);
    t.qt = std::make_unique<QTranslator>();
    // Qt's own texts are English already.
    if (language == sourceLanguage)
        installQtFrench(*t.qt);
    else if (language != pseudoLanguage &&
             t.qt->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(t.qt.get());
    t.catalogue = std::make_unique<CatalogueTranslator>();
    if (language != sourceLanguage)
        QCoreApplication::installTranslator(t.catalogue.get());
}

std::string startingInterfaceLanguage(const std::string& chosen)
{
    return isAvailableLanguage(chosen) ? chosen : languageFromEnvironment();
}

QString interfaceText(const char* french)
{
    return QCoreApplication::translate("menu", french);
}

} // namespace scorivel
