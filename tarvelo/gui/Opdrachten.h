#pragma once
// The commands of Tarvelo's windows, named by an enum class per window: a
// misspelt command does not compile, and a window gives the action of each
// of its commands as a reference, never a null to check. Each command keeps
// its enumerator's name as its object name, which tests and assistive
// technology find it by.

#include <QAction>
#include <QString>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace tarvelo {

// One list per window makes both the enum class and its object names.
#define TARVELO_OPDRACHT_WAARDE(naam) naam,
#define TARVELO_OPDRACHT_NAAM(naam) #naam,
#define TARVELO_OPDRACHTEN(Type, LIJST)                                                   \
  enum class Type { LIJST(TARVELO_OPDRACHT_WAARDE) };                                     \
  inline constexpr const char* Type##Namen[] = {LIJST(TARVELO_OPDRACHT_NAAM)};            \
  constexpr const char* Naam(Type o) { return Type##Namen[static_cast<std::size_t>(o)]; } \
  constexpr std::size_t AantalOpdrachten(Type) { return std::size(Type##Namen); }

// The main window: its menus, their items and the tool bar's commands. The
// recent files have their own numbered items (TSDIAppForm::RecentBestand).
// clang-format off
#define TARVELO_HOOFDOPDRACHTEN(X)                                                                   \
  X(File1) X(InlezenGegevens) X(Wissenlijst1) X(SchrijvenGegevensBestand) X(SchrijvenGegevensAls)    \
  X(Berekening1) X(Einde)                                                                            \
  X(InvoerControle) X(TekstBovenUitvoer) X(PlaatsVanDePalen) X(EigenschappenPalen) X(HellingenPalen) \
  X(Draagkrachtpalen1) X(BelastingPalenplan) X(PlottenGeometriePalenplan) X(Plottenbelastingen1)     \
  X(PlottenVervormingenPalenplan) X(EchoInvoergegevens1)                                             \
  X(Initialisatie) X(NieuwProbleem) X(VoorbeeldInitialiseren)                                        \
  X(Opties) X(Taalkeuze1) X(RTFformaatnumeriekeweergave1) X(Bedrijfslogo1) X(Uiterlijk1)             \
  X(VerwijderToolbar) X(Calculator1) X(Automatischeversiecontrole1) X(Versiecontroleadres1)          \
  X(Hulp) X(HulpIndex) X(HelpAboutItem) X(Controlenieuweversie1)
TARVELO_OPDRACHTEN(THoofdOpdracht, TARVELO_HOOFDOPDRACHTEN)

// The main window's tool buttons.
#define TARVELO_WERKKNOPPEN(X)                                                                  \
  X(ToolButton1) X(ToolButton2) X(ToolButton4) X(ToolButton9) X(ToolButton12) X(ToolButton10) \
  X(ToolButton11) X(ToolButton5) X(ToolButton7)
TARVELO_OPDRACHTEN(TWerkknop, TARVELO_WERKKNOPPEN)

// The 3-D plot's menu and its items.
#define TARVELO_PLOTOPDRACHTEN(X) X(PlottenGeometrie1) X(INzoemen1) X(UITzoemen1) X(NaarKlembord1) X(NaarPrinter1)
TARVELO_OPDRACHTEN(TPlotOpdracht, TARVELO_PLOTOPDRACHTEN)

// The report editor's menus, their items and its tool bar's commands.
#define TARVELO_EDITOROPDRACHTEN(X)                                                                     \
  X(Bestanden1) X(Nieuwtekstbestand1) X(Inlezentekstbestand1) X(Schrijventekstbestand1)                 \
  X(SchrijventekstbestandAls1) X(Eindeteksteditor1)                                                     \
  X(Printer1) X(Afdrukkentekstfile1) X(Instellenprinter1) X(Kopbovenuitvoeroppapier1)                   \
  X(BitmapLogobovenelkepagina1) X(Kaderlijnenrondom1) X(Printpreview1) X(Paginasnummeren1)              \
  X(Edit1) X(Herstel1) X(Zoeken1) X(ZoekVolgende1) X(Vervangen1) X(Cut1) X(Copy1) X(Paste1) X(Delete1)  \
  X(Tekstschermschoon1) X(SelectAll1)                                                                   \
  X(Karakters1) X(Left1) X(Right1) X(Center1) X(Wordwrap1) X(Fonts1) X(Vet1) X(Schuin1) X(Onderstreept1) \
  X(OpenButton) X(SaveButton) X(UndoButton) X(PrintButton) X(CutButton) X(CopyButton) X(PasteButton)   \
  X(SpeedButton1) X(SpeedButton2) X(PDFKnop) X(BitBtn3) X(BitBtn1)
TARVELO_OPDRACHTEN(TEditorOpdracht, TARVELO_EDITOROPDRACHTEN)
// clang-format on

// The objects of one window's commands, by their enum class: each is taken
// once where the window builds it, and asking for one never gives a null.
template <class Opdracht, class Object = QAction>
class TOpdrachten {
 public:
  static constexpr std::size_t Aantal = AantalOpdrachten(Opdracht{});

  // Takes o's object, under o's name.
  Object* Zetten(Opdracht o, Object* object) {
    object->setObjectName(QString::fromLatin1(Naam(o)));
    tabel_[Index(o)] = object;
    return object;
  }
  // A command the window has not built yet is a fault of the window's own
  // code, not of what the user did: it is told, never dereferenced.
  Object& operator[](Opdracht o) const {
    Object* object = tabel_[Index(o)];
    if (!object) throw std::logic_error(std::string("command not built: ") + Naam(o));
    return *object;
  }
  // Every command built so far, in the order of the enum class.
  template <class Doen>
  void VoorElk(Doen&& doen) const {
    for (std::size_t i = 0; i < Aantal; ++i)
      if (tabel_[i]) doen(static_cast<Opdracht>(i), *tabel_[i]);
  }

 private:
  static constexpr std::size_t Index(Opdracht o) { return static_cast<std::size_t>(o); }
  std::array<Object*, Aantal> tabel_{};
};

}  // namespace tarvelo
