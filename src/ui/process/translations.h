#pragma once

#include <QString>
#include <QTranslator>

namespace zandvonk {

// Where the program's catalogues are: translations/ beside the program in a
// build tree, else share/zandvonk/translations under the installation's
// prefix (/usr/share/zandvonk/translations for /usr/lib/games/zandvonk/zandvonk).
QString TranslationsDir();

// The program's catalogue and Qt's own (the dialog buttons), installed into
// the running QCoreApplication for as long as this lives.
//
// The user's languages are tried in their order of preference. Dutch is the
// language the program is written in, so a Dutch preference ends the search
// with no catalogue of ours, only Qt's Dutch one; a language without a
// catalogue of ours is passed over, and so is its Qt catalogue, so the
// program reads exactly as it does untranslated. With none of the user's
// languages known (LANG=C among them), nothing is installed.
class Translations {
public:
    explicit Translations(const QString& dir = TranslationsDir());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language chosen ("en", "nl"), empty when none.
    QString Language() const { return language_; }

private:
    QTranslator game_;
    QTranslator qt_;
    QString language_;
};

}  // namespace zandvonk
