#include "platform/qt/MeldingDialoog.h"
#include "platform/qt/Dialogen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <cmath>
#include <utility>

namespace platform::qt {

namespace {

struct KnopSoort {
  Knop knop;
  QMessageBox::StandardButton standaard;  // NoButton: an own button
  const char* naam;
};

// In the order the dialog lays the buttons out.
constexpr KnopSoort knopSoorten[] = {
    {Knop::Ja, QMessageBox::Yes, "Ja"},
    {Knop::Nee, QMessageBox::No, "Nee"},
    {Knop::OK, QMessageBox::Ok, "OK"},
    {Knop::Annuleren, QMessageBox::Cancel, "Annuleren"},
    {Knop::Afbreken, QMessageBox::Abort, "Afbreken"},
    {Knop::Opnieuw, QMessageBox::Retry, "Opnieuw"},
    {Knop::Negeren, QMessageBox::Ignore, "Negeren"},
    {Knop::Alles, QMessageBox::NoButton, "Alles"},
    {Knop::NeeAlles, QMessageBox::NoToAll, "NeeAlles"},
    {Knop::JaAlles, QMessageBox::YesToAll, "JaAlles"},
    {Knop::Help, QMessageBox::Help, "Help"},
    {Knop::Sluiten, QMessageBox::Close, "Sluiten"},
};

const char* const knopEigenschap = "ormitraKnop";

QString KleurTekst(const QColor& c) { return QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

MeldingTeksten HuidigeTeksten() { return platform::Haak<TDialogen>().TekstenMeldingen(); }

}  // namespace

MeldingTeksten MeldingTekstenUitTabel(const MeldingTekstNummers& n, std::string (*Tekst)(int)) {
  MeldingTeksten t;
  for (auto [veld, nummer] : {std::pair{&t.Ja, n.Ja}, {&t.Nee, n.Nee}, {&t.OK, n.OK}, {&t.Annuleren, n.Annuleren}, {&t.Afbreken, n.Afbreken}, {&t.Opnieuw, n.Opnieuw}, {&t.Negeren, n.Negeren}, {&t.Alles, n.Alles}, {&t.NeeAlles, n.NeeAlles}, {&t.JaAlles, n.JaAlles}, {&t.Help, n.Help}, {&t.Sluiten, n.Sluiten}, {&t.Waarschuwing, n.Waarschuwing}, {&t.Fout, n.Fout}, {&t.Bevestiging, n.Bevestiging}, {&t.Informatie, n.Informatie}})
    *veld = Tekst(nummer);
  return t;
}

MeldingOpmaak BepalenMeldingOpmaak(MeldingSoort soort, Knoppen knoppen, const MeldingTeksten& t, double schaal) {
  MeldingOpmaak o;
  const bool jaNee = knoppen.Bevat(Knop::Ja) && knoppen.Bevat(Knop::Nee);
  switch (soort) {
    case MeldingSoort::Waarschuwing:
      // The warning icon marks it; the text is in the desktop's own
      // colours, which read in a light and a dark theme alike.
      o.Titel = t.Waarschuwing;
      o.Vet = true;
      o.AchtergrondSoort = MeldingOpmaak::Achtergrond::Venster;
      break;
    case MeldingSoort::Fout:
      o.Titel = t.Fout;
      o.Tekst = {255, 0, 0};
      o.Vet = true;
      o.AchtergrondKleur = {250, 234, 222};
      break;
    case MeldingSoort::Informatie:
      o.Titel = jaNee ? t.Bevestiging : knoppen.Bevat(Knop::OK) ? t.Informatie
                                                                : std::string();
      o.Tekst = {128, 0, 0};
      o.AchtergrondSoort = MeldingOpmaak::Achtergrond::Tooltip;
      break;
    case MeldingSoort::Bevestiging:
      o.Titel = t.Bevestiging;
      o.AchtergrondSoort = MeldingOpmaak::Achtergrond::Knopvlak;
      break;
    case MeldingSoort::Eigen:
      o.KnoppenVertalen = false;
      o.AchtergrondSoort = MeldingOpmaak::Achtergrond::Knopvlak;
      break;
  }
  o.PuntGrootte = static_cast<int>(std::nearbyint(11 * schaal));
  return o;
}

std::string KnopBijschrift(Knop knop, const MeldingTeksten& t) {
  switch (knop) {
    case Knop::Ja: return t.Ja;
    case Knop::Nee: return t.Nee;
    case Knop::OK: return t.OK;
    case Knop::Annuleren: return t.Annuleren;
    case Knop::Afbreken: return t.Afbreken;
    case Knop::Opnieuw: return t.Opnieuw;
    case Knop::Negeren: return t.Negeren;
    case Knop::Alles: return t.Alles;
    case Knop::NeeAlles: return t.NeeAlles;
    case Knop::JaAlles: return t.JaAlles;
    case Knop::Help: return t.Help;
    case Knop::Sluiten: return t.Sluiten;
    default: return {};
  }
}

QMessageBox* MakenMeldingDialoog(const std::string& tekst, MeldingSoort soort, Knoppen knoppen, QWidget* ouder) {
  const MeldingTeksten teksten = HuidigeTeksten();
  const double schaal = SchaalFactor();
  const MeldingOpmaak o = BepalenMeldingOpmaak(soort, knoppen, teksten, schaal);

  auto* box = new QMessageBox(ouder);
  box->setObjectName("Melding");
  // A message is answered, not minimised or maximised: title and close only.
  box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  box->setText(QString::fromStdString(tekst));
  box->setWindowTitle(QString::fromStdString(o.Titel));
  switch (soort) {
    case MeldingSoort::Waarschuwing: box->setIcon(QMessageBox::Warning); break;
    case MeldingSoort::Fout: box->setIcon(QMessageBox::Critical); break;
    case MeldingSoort::Informatie: box->setIcon(QMessageBox::Information); break;
    case MeldingSoort::Bevestiging: box->setIcon(QMessageBox::Question); break;
    case MeldingSoort::Eigen: box->setIcon(QMessageBox::NoIcon); break;
  }
  for (const KnopSoort& s : knopSoorten) {
    if (!knoppen.Bevat(s.knop)) continue;
    QAbstractButton* b = s.standaard != QMessageBox::NoButton
                             ? static_cast<QAbstractButton*>(box->addButton(s.standaard))
                             : box->addButton(QString::fromStdString(teksten.Alles), QMessageBox::AcceptRole);
    b->setObjectName(s.naam);
    b->setProperty(knopEigenschap, static_cast<int>(s.knop));
    if (o.KnoppenVertalen) {
      const std::string bijschrift = KnopBijschrift(s.knop, teksten);
      if (!bijschrift.empty()) b->setText(QString::fromStdString(bijschrift));
    }
  }

  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSize(std::max(1, o.PuntGrootte));
  font.setBold(o.Vet);
  box->setFont(font);
  const QPalette palet = QApplication::palette();
  QColor achtergrond(o.AchtergrondKleur.r, o.AchtergrondKleur.g, o.AchtergrondKleur.b);
  QColor voorgrond(o.Tekst.r, o.Tekst.g, o.Tekst.b), knoptekst = voorgrond;
  if (o.AchtergrondSoort == MeldingOpmaak::Achtergrond::Tooltip) {
    achtergrond = palet.color(QPalette::ToolTipBase);
  } else if (o.AchtergrondSoort == MeldingOpmaak::Achtergrond::Knopvlak) {
    achtergrond = palet.color(QPalette::Button);
  } else if (o.AchtergrondSoort == MeldingOpmaak::Achtergrond::Venster) {
    achtergrond = palet.color(QPalette::Window);
    voorgrond = palet.color(QPalette::WindowText);
    knoptekst = palet.color(QPalette::ButtonText);
  }
  // The label and the buttons share the dialog's font and colour (on the
  // desktop's colours the buttons keep their own text colour, which reads
  // on their own faces); a style sheet would otherwise give the buttons the
  // application's font.
  box->setStyleSheet(QString("QMessageBox { background-color: %1; } QLabel, QPushButton { "
                             "font-family: \"Times New Roman\"; font-size: %2pt; font-weight: %3; } "
                             "QLabel { color: %4; } QPushButton { color: %5; }")
                         .arg(KleurTekst(achtergrond))
                         .arg(font.pointSize())
                         .arg(o.Vet ? "bold" : "normal", KleurTekst(voorgrond), KleurTekst(knoptekst)));
  return box;
}

int ResultaatVanDialoog(const QMessageBox& dialoog) {
  QAbstractButton* b = dialoog.clickedButton();
  if (!b) return Resultaat::Geen;
  const QVariant k = b->property(knopEigenschap);
  if (!k.isValid()) return Resultaat::Geen;
  return ResultaatVanKnop(static_cast<Knop>(k.toInt()));
}

int TonenMeldingDialoog(const std::string& tekst, MeldingSoort soort, Knoppen knoppen) {
  try {
    const QPointer<QWidget> eigenaar = QApplication::activeWindow();
    QPointer<QMessageBox> box = MakenMeldingDialoog(tekst, soort, knoppen, eigenaar);
    platform::Haak<TDialogen>().DialoogGeopend(*box);
    box->exec();
    if (!box) return Resultaat::Geen;
    const int r = ResultaatVanDialoog(*box);
    delete box.data();
    // The keyboard goes back to the window the message came from; without a
    // window manager to do it, no window would take keys any more.
    if (eigenaar && !QApplication::activeWindow()) eigenaar->activateWindow();
    return r;
  } catch (...) {
    // A message must never bring the program down; unanswered counts as
    // not confirmed.
    return Resultaat::Geen;
  }
}

}  // namespace platform::qt
