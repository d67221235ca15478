// The viewer's output channels: printer, preview, page setup, the print
// settings windows and toggles, PDF, the word processors and HTML.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <filesystem>
#include <typeinfo>

#include "common/Programmas.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/output/Afdrukinstellingen.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/output/Tekstbestand.h"
#include "platform/Haak.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/Bestand.h"

namespace ormitra {

namespace {

std::string S(int n) { return ResourceLocalizer::GetString(n); }

void Waarschuwen(const std::string& tekst, bool piep) {
  if (piep) platform::Haak().Piepen(platform::PiepSoort::Uitroep);
  platform::Haak().TonenMelding(tekst, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
}

common::TProgrammaKoppeling& Programmas() { return platform::Haak<common::TProgrammaKoppeling>(); }

// The name of an unnamed text's PDF, HTML and word-processor copies.
constexpr const char* Naamloos = "Ormitra";

}  // namespace

void TEditForm::LezenKopTekstInstellingen() {
  common::TRichPrinter& p = Printer();
  try {
    LezenKopTekst(208);
    p.SetFont_HeaderFooter(KopLettertype.Font, KopLettertype.Kleur);
    p.ReadIniFile();
    p.Title = QString::fromStdString(KopUitvoerTekst);
  } catch (const std::exception&) {
    // The printer keeps its previous font and title.
  }
  p.PageBorders = AfdrukKaderLijnen ? common::AllePaginaKaders : 0u;
}

void TEditForm::ActiverenAfdrukInstellingen() {
  LezenKopTekstInstellingen();
  platform::Register& r = platform::Instellingen();
  const std::string marges = KelvadraSubsleutel("Marges");
  if (r.SleutelBestaat(marges)) {
    Printer().Orientation =
        r.LezenGeheel(marges, "CodeDirection", 1) == 1 ? QPageLayout::Portrait : QPageLayout::Landscape;
    AfdrukKaderLijnen = r.LezenLogisch(marges, "Kaderlijnen", true);
  }
  Printer().PageBorders = AfdrukKaderLijnen ? common::AllePaginaKaders : 0u;
  if (QAction* a = Opdracht("Kaderlijnenrondom1")) a->setChecked(AfdrukKaderLijnen);
  PaginasNummeren = r.LezenLogisch(KelvadraSubsleutel("PaginasNummerenPrint"), "PaginasNummeren", true);
  if (QAction* a = Opdracht("Paginasnummeren1")) a->setChecked(PaginasNummeren);
  Printer().Footer = PaginasNummeren ? QString::fromStdString(S(297)) + "{$PAGE}/{$PAGES}" : QString();
  Printer().Bestand = Projectnaam();
}

QString TEditForm::Projectnaam() const {
  // A report is named after its project: the header names the project file
  // the engineer calculated; any other text names itself.
  const QString project = QString::fromStdString(MainForm.Databestand);
  if (!Filename.isEmpty() && !project.isEmpty() &&
      QFileInfo(Filename).completeBaseName() == QFileInfo(project).completeBaseName())
    return project;
  return Filename;
}

void TEditForm::LogoOpPrinter() {
  const common::TLogoInstellingen l = LezenLogoInstellingen();
  GeenLogo = l.GeenLogo;
  common::TRichPrinter& p = Printer();
  if (!l.LogoFileName.isEmpty()) {
    p.LogoTop = l.TopLogo;
    p.LogoLeft = l.LeftLogo;
    p.LogoWidth = l.WidthLogo;
    p.LogoHeight = l.HeightLogo;
    if (QFileInfo::exists(l.LogoFileName)) p.BitmapLogo.load(l.LogoFileName);
  } else if (GeenLogo) {
    p.BitmapLogo = QImage();
  } else {
    // Neither a logo file nor "no logo": the program's own neutral logo in
    // the printer's own place.
    p.BitmapLogo = QIcon(QStringLiteral(":/ormitra.svg")).pixmap(250, 200).toImage();
  }
}

void TEditForm::Afdrukkentekstfile1Click() {
  try {
    ActiverenAfdrukInstellingen();
    // The page count the dialog offers comes from a PDF measure of the text.
    QPdfWriter maat(QDir::temp().filePath("ormitra-maat.pdf"));
    const int paginas = Printer().AantalPaginas(*RichEdit1->document(), maat);
    QFile::remove(QDir::temp().filePath("ormitra-maat.pdf"));
    const std::optional<common::TAfdrukKeuze> keuze = KiezenAfdruk(paginas);
    if (!keuze || !keuze->Apparaat) return;
    LogoOpPrinter();
    Printer().PrintRichEdit(*RichEdit1->document(), 1, *keuze->Apparaat, keuze->Van, keuze->Tot);
  } catch (const std::exception& e) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    RekenDiensten().SafetyStore(true, "11");
    platform::Haak().TonenMelding(FoutmeldingTekst(e, {}) + " " + S(2338) + " " + e.what() + "(10)",
                                  platform::MeldingSoort::Fout, platform::Knop::OK);
  }
}

void TEditForm::Printpreview1Click() {
  ActiverenAfdrukInstellingen();
  LogoOpPrinter();
  try {
    common::TRichPreviewForm* v = common::PrintRichEditPreview(Printer(), *RichEdit1->document(), this);
    v->PrintDialoogHaak = PrintDialoogHaak;
  } catch (const std::exception& e) {
    // Reported, never swallowed; the page files are gone already.
    platform::Haak().TonenMelding(FoutmeldingTekst(e, {}), platform::MeldingSoort::Fout, platform::Knop::OK);
  }
}

void TEditForm::Kopbovenuitvoeroppapier1Click() { OpenenForm77(this); }
void TEditForm::BitmapLogobovenelkepagina1Click() { OpenenForm85(this); }
void TEditForm::SpeedButton1Click() { OpenenForm81(this); }

void TEditForm::Kaderlijnenrondom1Click() {
  AfdrukKaderLijnen = !AfdrukKaderLijnen;
  if (QAction* a = Opdracht("Kaderlijnenrondom1")) a->setChecked(AfdrukKaderLijnen);
  OpslaanKaderlijnen();
}

void TEditForm::Paginasnummeren1Click() {
  PaginasNummeren = !PaginasNummeren;
  platform::Haak().TonenMelding(S(PaginasNummeren ? 298 : 299), platform::MeldingSoort::Informatie,
                                platform::Knop::OK);
  if (QAction* a = Opdracht("Paginasnummeren1")) a->setChecked(PaginasNummeren);
  OpslaanPaginasNummeren();
}

QString TEditForm::NaamMetExtensie(const QString& Extensie) const {
  if (Filename.isEmpty()) return QString::fromLatin1(Naamloos) + Extensie;
  const QFileInfo f(Filename);
  return f.dir().filePath(f.completeBaseName() + Extensie);
}

void TEditForm::PDFKnopClick() {
  if (!Programmas().LezerAanwezig(QStringLiteral("application/pdf"))) {
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    if (platform::Haak().TonenMelding(S(2569), platform::MeldingSoort::Waarschuwing,
                                      platform::Knop::Ja | platform::Knop::Nee) != platform::Resultaat::Ja)
      return;
  }
  const QString pdf = NaamMetExtensie(".pdf");
  if (!ControlerenGeenMap(pdf.toStdString())) return;
  if (BestandBezet(pdf.toStdString())) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Waarschuwen(S(2384) + pdf.toStdString() + S(2385), false);
    return;
  }
  platform::Haak().BezigCursor(true);
  struct Terug {
    ~Terug() { platform::Haak().BezigCursor(false); }
  } terug;
  ActiverenAfdrukInstellingen();
  LogoOpPrinter();
  SchrijvenPdf(pdf, QString::fromStdString(S(297)));
  Programmas().Openen(pdf);
}

bool TEditForm::SchrijvenKopie(const QString& naam, const std::string& bezetTekst) {
  if (!ControlerenGeenMap(naam.toStdString())) return false;
  if (BestandBezet(naam.toStdString())) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Waarschuwen(S(2384) + naam.toStdString() + S(2385), false);
    return false;
  }
  try {
    OpslaanTekstbestand(naam.toStdString(), *RichEdit1->document(), false);
  } catch (const std::exception&) {
    const bool schrijfbaar = QFileInfo(QFileInfo(naam).absolutePath()).isWritable();
    Waarschuwen((schrijfbaar ? bezetTekst : S(2333)) + " (" +
                    (schrijfbaar ? naam : QFileInfo(naam).absolutePath()).toStdString() + ")",
                false);
    return false;
  }
  return true;
}

void TEditForm::WordEditorClick() {
  const std::string programma =
      platform::Instellingen().LezenTekst(KelvadraSubsleutel("ExterneEditor"), "Tekstverwerker", "");
  if (programma.empty()) {
    Waarschuwen(S(2567), true);
    return;
  }
  const QString naam = QDir::current().filePath(
      Filename.isEmpty() ? QStringLiteral("Velsto.rtf") : QFileInfo(Filename).completeBaseName() + ".rtf");
  if (!SchrijvenKopie(naam, S(2334))) return;
  if (!Programmas().Starten(QString::fromStdString(programma), {naam})) Waarschuwen(S(779), false);
}

void TEditForm::OpenOfficeWriterClick() {
  const QString soffice = Programmas().ZoekenWriter();
  if (soffice.isEmpty()) {
    Waarschuwen(S(2568), true);
    return;
  }
  const QString naam = QDir::current().filePath(
      Filename.isEmpty() ? QStringLiteral("Velsto.rtf") : QFileInfo(Filename).completeBaseName() + ".rtf");
  if (!SchrijvenKopie(naam, S(2332))) return;
  if (!Programmas().Starten(soffice, {"--writer", naam})) Waarschuwen(S(2331), false);
}

void TEditForm::SpeedButton17Click() {
  // The page is written beside the report (an unnamed text: in the data
  // folder); the report itself is left as it is.
  QString map;
  if (!Filename.isEmpty() && !QFileInfo(Filename).path().isEmpty() && QFileInfo(Filename).path() != ".") {
    map = QFileInfo(Filename).absolutePath();
  } else {
    map = QString::fromStdString(StandaardDirectory);
    if (map.isEmpty() || !QFileInfo(map).isDir()) map = QString::fromStdString(MainForm.StartDirectory);
    if (map.isEmpty() || !QFileInfo(map).isDir()) map = QDir::currentPath();
  }
  const QString basis = Filename.isEmpty() ? QString::fromLatin1(Naamloos) : QFileInfo(Filename).completeBaseName();
  const QString html = QDir(map).filePath(basis + ".html");
  const QByteArray inhoud = RichEdit1->document()->toHtml().toUtf8();
  try {
    platform::OpslaanVeilig(html.toStdString(), std::string_view(inhoud.constData(), inhoud.size()));
  } catch (const platform::BestandFout&) {
    Waarschuwen(S(2333) + " (" + map.toStdString() + ")", true);
    return;
  }
  if (!Programmas().Openen(html))
    platform::Haak().TonenMelding("The file " + html.toStdString() + " could not be opened",
                                  platform::MeldingSoort::Fout, platform::Knop::OK);
}

}  // namespace ormitra
