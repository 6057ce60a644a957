/*
 * Builds the controls from a stored configuration and writes them back when the planner confirms.
 * Each control is entered in a map under its setting key, and okAction walks these maps, so a
 * control made through schalterFeld or wahlFeld is stored without further code. The working copy
 * einstellung_ is loaded before the first control is built and changed only on OK; cancelling just
 * drops it. Whether merging is offered is worked out anew whenever a plan is ticked or a sorting
 * clicked.
 */
#include "Vertretungsplaneinstellungsblatt.h"

#include "Vertretungsplanablage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Vertretungsplaneinstellungsblatt::Vertretungsplaneinstellungsblatt(int nr, QWidget* parent)
    : QDialog(parent), einstellung_(Vertretungsplanablage::lies(nr))
{
    setWindowTitle(QStringLiteral("Vertretungsplan einstellen"));
    setWindowModality(Qt::WindowModal);
    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QLabel(QStringLiteral("Einstellung Nr.: %1").arg(nr));
    kopf->setStyleSheet(QStringLiteral("font-weight: bold;"));
    haupt->addWidget(kopf);

    auto* raster = new QGridLayout;
    // The position of a row is the number that gets stored: "nach Klassen" is 0 and "nach Stunden"
    // is 3. Reordering the rows or putting one in between would give configurations already saved
    // another meaning.
    const QStringList vpZeilen = {QStringLiteral("nach Klassen"), QStringLiteral("nach Vertretungslehrern"),
                                  QStringLiteral("nach fehlenden Lehrern"), QStringLiteral("nach Stunden")};
    const QStringList erZeilen = {QStringLiteral("nach Klassen"), QStringLiteral("nach Lehrern"),
                                  QStringLiteral("nach fehlenden Räumen"), QStringLiteral("nach Stunden")};
    raster->addWidget(schalterFeld(S::vpCheck, QStringLiteral("Vertretungsplan")), 0, 0);
    raster->addWidget(schalterFeld(S::erCheck, QStringLiteral("Ersatzraumplan")), 0, 1);
    raster->addWidget(wahlFeld(S::vpMatrix, QStringLiteral("Vertretungsplan sortiert"), vpZeilen), 1, 0);
    raster->addWidget(wahlFeld(S::erMatrix, QStringLiteral("Ersatzraumplan sortiert"), erZeilen), 1, 1);

    // Builds a titled group of check boxes from pairs of key and caption. The captions are plain
    // character strings with umlauts in them, hence the conversion from UTF-8.
    const auto seite = [this](const QString& titel, std::initializer_list<std::pair<S, const char*>> felder) {
        auto* box = new QGroupBox(titel);
        auto* l = new QVBoxLayout(box);
        for (const auto& [s, text] : felder)
            l->addWidget(schalterFeld(s, QString::fromUtf8(text)));
        return box;
    };
    raster->addWidget(seite(QStringLiteral("Unterricht"), {{S::orMitLehrer, "Lehrer"}, {S::orMitKlasse, "Klasse"},
                                                          {S::orMitFach, "Fach"}, {S::orMitRaum, "Raum"}}), 2, 0);
    raster->addWidget(seite(QStringLiteral("Vertretung"), {{S::veMitLehrer, "Lehrer"}, {S::veMitKlasse, "Klasse"},
                                                          {S::veMitFach, "Fach"}, {S::veMitRaum, "Raum"}}), 2, 1);
    raster->addWidget(wahlFeld(S::bemFuer, QStringLiteral("Bemerkung"),
                               {QStringLiteral("für Klassen"), QStringLiteral("für Lehrer")}), 3, 0);
    raster->addWidget(wahlFeld(S::bemWo, QStringLiteral("Bemerkung steht"),
                               {QStringLiteral("in der Zeile"), QStringLiteral("unter der Zeile")}), 3, 1);
    raster->addWidget(wahlFeld(S::lehrerMit, QStringLiteral("Lehrer mit"),
                               {QStringLiteral("Namen"), QStringLiteral("Kürzel")}), 4, 0);
    raster->addWidget(seite(QStringLiteral("Seitenkopf"), {{S::mitDatum, "mit Datum"}, {S::mitSeite, "mit Seitenzahl"},
                                                          {S::mitAllgBem, "mit allgemeiner Bemerkung"}}), 4, 1);
    raster->addWidget(seite(QStringLiteral("Erste Seite"), {{S::mitFehlLe, "fehlende Lehrer"},
                                                           {S::mitFehlKl, "fehlende Klassen"},
                                                           {S::mitFehlRa, "fehlende Räume"},
                                                           {S::mitGrund, "mit Grund der Abwesenheit"}}), 5, 0);
    raster->addWidget(seite(QStringLiteral("Zeilen"), {{S::mitKo, "Kopplung statt Klasse"},
                                                      {S::mitVOhneKl, "auch Vertretungen ohne Klasse"},
                                                      {S::mitAdhoc, "kurzfristige Änderungen rot"},
                                                      {S::nurAdhoc, "nur kurzfristige Änderungen"},
                                                      {S::mitFarbe, "mit Farbe"}}), 5, 1);
    haupt->addLayout(raster);
    haupt->addWidget(schalterFeld(S::mischen, QStringLiteral("Ersatzraumplan in den Vertretungsplan mischen")));
    haupt->addWidget(schalterFeld(S::viele, QStringLiteral("Gruppen dürfen über Seiten hinweg geteilt werden")));

    wahlInfo_ = new QLabel(QStringLiteral("Bitte wählen Sie mindestens einen der beiden Pläne."));
    wahlInfo_->setStyleSheet(QStringLiteral("color: red;"));
    // The hint keeps its room while hidden: ticking a plan moves no control from under the pointer.
    QSizePolicy platz = wahlInfo_->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    wahlInfo_->setSizePolicy(platz);
    haupt->addWidget(wahlInfo_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &Vertretungsplaneinstellungsblatt::okAction);
    // Cancel and the Escape key both end with 0, and nothing has been written by then.
    connect(knoepfe, &QDialogButtonBox::rejected, this, [this] { done(0); });
    haupt->addWidget(knoepfe);

    // Connected only after the controls are built: mischenEnablen looks up both plan boxes, the
    // merge box and both sortings, and at() throws for a key that is not in its map yet.
    for (S s : {S::vpCheck, S::erCheck})
        connect(schalter(s), &QCheckBox::toggled, this, &Vertretungsplaneinstellungsblatt::mischenEnablen);
    // idClicked answers to the user's clicks, not to a row checked by code.
    for (S s : {S::vpMatrix, S::erMatrix})
        connect(wahl(s), &QButtonGroup::idClicked, this, &Vertretungsplaneinstellungsblatt::mischenEnablen);
    // Setting the stored values above triggered nothing, so the first state of the merge box and
    // the hint is worked out here.
    mischenEnablen();
}

QWidget* Vertretungsplaneinstellungsblatt::schalterFeld(S s, const QString& text)
{
    auto* box = new QCheckBox(text);
    // Only a stored 1 shows as ticked; other values show as off and become 0 on OK.
    box->setChecked(einstellung_.wert(s) == 1);
    // The entry makes the box reachable through schalter() and has okAction store it. A second box
    // for the same key would replace the first here.
    schalter_[s] = box;
    return box;
}

QWidget* Vertretungsplaneinstellungsblatt::wahlFeld(S s, const QString& titel, const QStringList& zeilen)
{
    auto* box = new QGroupBox(titel);
    auto* l = new QVBoxLayout(box);
    // The group makes its buttons exclusive and belongs to the box, which deletes it. The ids
    // given below are the row numbers, so checkedId() can be stored as it is.
    auto* gruppe = new QButtonGroup(box);
    for (int i = 0; i < zeilen.size(); ++i) {
        auto* knopf = new QRadioButton(zeilen[i]);
        gruppe->addButton(knopf, i);
        l->addWidget(knopf);
    }
    // A row not offered shows as the last, which means the same ("any other row").
    const int z = std::clamp(einstellung_.wert(s), 0, static_cast<int>(zeilen.size()) - 1);
    // With four rows a stored 7 checks row 3, and a negative value checks row 0. One row is thus
    // checked from the start, and an exclusive group does not let the user clear it, so
    // checkedId() does not become -1.
    gruppe->button(z)->setChecked(true);
    wahl_[s] = gruppe;
    return box;
}

int Vertretungsplaneinstellungsblatt::zeile(S s) const
{
    // The row as it stands on the sheet now, which may differ from the value in einstellung_ until
    // OK.
    return wahl(s)->checkedId();
}

void Vertretungsplaneinstellungsblatt::mischenEnablen()
{
    // The decision uses the controls, not the stored values, so the merge box follows unsaved
    // changes at once. The hint shows exactly when neither plan is ticked.
    const bool vp = schalter(S::vpCheck)->isChecked(), er = schalter(S::erCheck)->isChecked();
    // Disabling leaves the box's state alone; only the stored "allowed" mark decides.
    schalter(S::mischen)->setEnabled(
        Vertretungsplaneinstellung::mischenErlaubt(vp, er, zeile(S::vpMatrix), zeile(S::erMatrix)));
    wahlInfo_->setVisible(!vp && !er);
}

void Vertretungsplaneinstellungsblatt::okAction()
{
    // A configuration without a plan is turned down before anything is copied: the sheet stays
    // open with the hint in view.
    if (!schalter(S::vpCheck)->isChecked() && !schalter(S::erCheck)->isChecked()) {
        wahlInfo_->show();
        return;
    }
    // The maps cover the controls on the sheet; a value without a control would go back just as it
    // was read.
    for (const auto& [s, box] : schalter_)
        einstellung_.setze(s, box->isChecked() ? 1 : 0);
    for (const auto& [s, gruppe] : wahl_)
        einstellung_.setze(s, gruppe->checkedId());
    // Whether merging is allowed is stored apart from the tick. A ticked but disabled box gives
    // mischen 1 and mischenAktiv 0, so the planner's tick comes back when the sortings fit again.
    einstellung_.setze(S::mischenAktiv, schalter(S::mischen)->isEnabled() ? 1 : 0);
    if (!Vertretungsplanablage::speichere(einstellung_)) {
        QMessageBox::warning(this, QStringLiteral("Vertretungsplan einstellen"),
                             QStringLiteral("Die Einstellung konnte nicht gesichert werden."));
        // After a failed write the sheet stays open with its entries, and the caller does not get
        // the 1 that stands for stored.
        return;
    }
    done(1);
}
