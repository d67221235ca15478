#pragma once
// The side panel of the main window with its navigation tree. In input mode
// the tree lists the input windows in the order a project is entered; a
// click first confirms the input window that is open (its own OK, which may
// refuse and show its message) and then opens the chosen one through the
// main menu's command. In output mode it lists the plots of the finished
// calculation. With "Help only" checked a click shows the node's help page
// instead. The panel's width and the tree's font size are kept per mode;
// the header is a drag handle for the width.

#include <QDockWidget>
#include <QPointer>
#include <QString>
#include <string>
#include <vector>

class QCheckBox;
class QFontMetrics;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace ormitra {

class TMainForm;

// One row of a node set.
struct TNavigatieKnoop {
  bool Kind;                 // hangs under the row before it that is no child
  int Tekst;                 // text number; 0: the separator line
  int Beeld;                 // index of the menu's icon; -1 none
  const char* Icoon;         // the icon's freedesktop or own name
  const char* Opdracht;      // the menu command a click runs; nullptr: none
  int HelpContext;           // 0: the help context stays as it was
  int HintAchtervoegsel;     // text number after the node's text in its hint; 0: none
  bool Vet;                  // drawn bold in navy
  const char* ZichtbaarAls;  // output rows: present only while this command is visible
};
const std::vector<TNavigatieKnoop>& InvoerKnopen();
const std::vector<TNavigatieKnoop>& UitvoerKnopen();

// The toolbar button that opens and closes the panel (the command
// "SpeedButton19") is down while the panel is closed; to assistive
// technology it is checked while the panel is open. Installed once, before
// the button is made.
void InstallerenPaneelKnopToegang();

// The panel width a drag asks for, held to 5 % .. 50 % of the main window's
// client width.
int BegrenzenPaneelBreedte(int Breedte, int ClientBreedte);
// The tree's font size that follows the panel width (9 at the reference
// width).
int BoomLettergrootte(int Breedte, int ReferentieBreedte);
// The header title's font size for a tree font size: 11 at 9, at most 14.
int KopLettergrootte(int BoomGrootte);
// Whether X (in the header) lies in the grip zone: the outer fifth, on the
// side away from the window's edge.
bool InGreepZone(int X, int Breedte, bool Links);
// A node's text as a tree of that text width shows it, wrapped at the
// places where a line may break: a piece wider than the width ends in an
// ellipsis at the width.
QString VerkortenLangeWoorden(const QString& Tekst, const QFontMetrics& fm, int Breedte);
// The width a panel opens with when the stored one is none.
inline constexpr int OpenBreedteStandaard = 229;
// What of the main window's width the tree leaves to the rest when it
// widens for its nodes: the widest input window (the soil window's pages,
// about 965 pixels) beside the right-hand panel, with their frames. Where
// the screen has no more room the tree keeps its reference width and
// wraps the longer texts.
inline constexpr int WerkbladRuimte = 1113;

class TNavigatiePaneel : public QDockWidget {
 public:
  explicit TNavigatiePaneel(TMainForm* Hoofd);

  // Controls (object names as the components).
  QWidget* Panel13 = nullptr;
  QLabel* LabelEffect1 = nullptr;
  QCheckBox* ToggleSwitch1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QToolButton* Image6 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QWidget* ScrollBox1 = nullptr;
  QTreeWidget* TreeView1 = nullptr;

  bool SplitView1Geopend = true;
  bool RedrawDimensionsScrollBox1 = false;
  bool SplitViewFontAangepast = false;
  bool MouseDown = false;
  // The tree's current help context (shown by a click in help mode).
  int HelpContext = 0;

  // Rebuilds the tree for the mode (input when Invoer).
  void InstellenSplitView1(bool Invoer);
  // The tree holds the output's nodes (the result plots).
  bool ToontUitvoer() const { return uitvoerKnopen_; }
  void TreeView1Click(QTreeWidgetItem* Knoop);
  void TreeView1Aangeklikt(QTreeWidgetItem* Knoop);
  void TreeView1HelpContext(QTreeWidgetItem* Knoop);
  // The node with that text number (first match), null when absent.
  QTreeWidgetItem* Knoop(int Tekst) const;

  // Layout and sizes.
  int Breedte() const { return breedte_; }
  void ZettenBreedte(int b);
  // The width the panel opens at with no width of its own, and at which
  // its font has its stored size: the reference width, or wider where a
  // node's text asks more, as far as the work area keeps its room.
  int Referentiebreedte() const;
  // Measures the nodes' need for Referentiebreedte, in the tree's font of
  // the moment (its stored size, as the tree is rebuilt).
  void MetenNodenBreedte();
  // Whether a stored width is the user's own: not none, and not the
  // screen's default that the settings give where none is stored.
  bool EigenBreedte(int Breedte) const;
  void UpdateDimensionsScrollBox1();
  void LezenGeopendZijnSplitView1();
  void BewarenGeopendZijnSplitView1();
  void Panel13MouseDown(Qt::MouseButton Knop);
  void Panel13MouseMove(int X);
  void Panel13MouseUp();
  void Panel13Click();
  void Panel13DblClick();
  void ComboBox1Change();
  void CheckBox1Click();
  void ToggleSwitch1Click();
  // The toolbar button: down closes the panel, up opens it.
  void SpeedButton19Click(bool Neer);
  // The captions and hints of the panel in the current language.
  void TaalKeuze();
  // At start-up: open or closed and the side as stored.
  void Starten();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  int Modus() const;
  int BoomFont() const;
  void ZettenBoomFont(int grootte);
  void KopFontsVolgen();
  void OpslaanModus();
  void VullenComboBox();
  void ToevoegenKnopen(const std::vector<TNavigatieKnoop>& knopen, bool invoer);

  TMainForm* hoofd_;
  // What the nodes' texts ask, as last measured; 0: not measured.
  int nodenBreedte_ = 0;
  // Whether the panel has the reference width (not one of the user's): it
  // then follows the main window's width.
  bool opReferentie_ = false;
  int breedte_ = 235;
  bool geklikt_ = false;
  bool uitvoerKnopen_ = false;
};

}  // namespace ormitra
