#pragma once
// The base both programs' input windows stand on: what a window puts back
// when it is left without OK, which keys close it and open its help, the
// guard around its handlers, and where it opens. What differs between the
// programs comes in through the virtual hooks: the Cancel question and its
// text, how an error a handler raised is shown, the help pages, the frame a
// window sits in and the settings key of its place.

#include <QPoint>
#include <QWidget>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

class QCloseEvent;
class QKeyEvent;

namespace common {

// A copy of part of the data taken as a window opens, and how to put it
// back. The copy is of a whole record (a plain value copy, so nothing the
// window writes reaches it); the window says which of its parts it puts
// back.
class TOpname {
 public:
  // Takes what `neem` gives now; Terugzetten gives that copy to `zet`.
  template <class Neem, class Zet>
  static TOpname Van(Neem neem, Zet zet) {
    using Record = std::decay_t<decltype(neem())>;
    auto kopie = std::make_shared<const Record>(neem());
    TOpname o;
    o.terugzetten_ = [kopie, zet = std::move(zet)] { zet(*kopie); };
    if constexpr (std::equality_comparable<Record>) o.gelijk_ = [kopie, neem = std::move(neem)] { return *kopie == neem(); };
    return o;
  }
  void Terugzetten() const { terugzetten_(); }
  // Whether the data differ from the copy; a record that cannot be compared
  // counts as changed.
  bool Gewijzigd() const { return !gelijk_ || !gelijk_(); }

 private:
  std::function<void()> terugzetten_;
  std::function<bool()> gelijk_;
};

// The members `delen` of `doel` as they are in `bij`: the part of a record
// a window puts back.
template <class Record, class... Deel>
void TerugzettenDelen(Record& doel, const Record& bij, Deel Record::*... delen) {
  ((doel.*delen = bij.*delen), ...);
}

// The place (and size) of a window kept in the settings under a key of its
// own: Left, Top and, when kept, Width and Height.
struct TPlaatsBewaring {
  std::string Sleutel;
  bool MetMaat = true;
  // Brings a stored place back onto the screen (or work area) as the
  // program wants it; left empty, the place stays as stored.
  std::function<QPoint(QPoint)> Corrigeren;
};
// Puts w at the place stored under b (nothing when none is stored, or it
// cannot be read) and keeps its place there whenever it is hidden or
// closed from now on.
void HerstellenEnBewarenPlaats(QWidget* w, const TPlaatsBewaring& b);

class TVensterbasis : public QWidget {
 public:
  explicit TVensterbasis(QWidget* ouder = nullptr, Qt::WindowFlags vlaggen = {});
  ~TVensterbasis() override;

  // ---- what the window puts back --------------------------------------------

  // Makes this an input window: Opnemen takes a copy of what `neem` gives
  // (the record the window writes into, by value) and every close but one
  // after OK (the Cancel button, the title bar, Escape, the close key,
  // another window closing it) gives that copy to `zet`, which puts back the
  // part this window writes. So nothing typed and refused, or typed and
  // cancelled, stays in the data.
  template <class Neem, class Zet>
  void Terugzetbaar(Neem neem, Zet zet) {
    opnemen_ = [neem, zet] { return TOpname::Van(neem, zet); };
  }
  bool HeeftTerugzetten() const { return static_cast<bool>(opnemen_); }
  // Takes the copy as the window opens; OK has not come yet.
  void Opnemen();
  // The window's OK: the next close keeps what the window stored.
  void Bevestigd() { bevestigd_ = true; }
  // Whether the window is open with a copy that its close would put back.
  bool InvoerOpen() const { return isVisible() && opname_ != nullptr; }
  // Puts the copy back now unless OK came first; a later close does nothing
  // more. A window that acts on the data as it closes calls it first.
  void TerugzettenBijSluiten();

  // The OK of an input window whose check stores as it goes: the window's
  // part of the data is taken as Terugzetbaar says before `controle` runs,
  // and put back when `controle` refuses (false), so nothing refused stays
  // while the window keeps showing what was typed for the user to mend.
  // Gives what `controle` gave.
  template <class Controle>
  bool OKOfTerugzetten(Controle&& controle) {
    if (!opnemen_) return controle();
    const TOpname voor = opnemen_();
    if (controle()) return true;
    voor.Terugzetten();
    return false;
  }
  // The same with a part of the window's own choosing: `neem` takes the
  // window's part of the data before `controle` runs; when `controle`
  // refuses (false), `zet` puts that back, so nothing refused stays while
  // the window keeps showing what was typed for the user to mend. Gives
  // what `controle` gave.
  template <class Neem, class Zet, class Controle>
  static bool OKOfTerugzetten(Neem&& neem, Zet&& zet, Controle&& controle) {
    auto voor = neem();
    if (controle()) return true;
    zet(voor);
    return false;
  }

  // ---- closing as Cancel -------------------------------------------------------

  // Whether the window changed anything since it opened: by default whether
  // the data differ from the copy (any record that cannot be compared
  // counts as changed). Closing an unchanged window asks nothing.
  virtual bool Gewijzigd() const;
  // The program's Cancel question; true when the user lets the window go.
  // The base asks nothing.
  virtual bool AnnulerenBevraagd() { return true; }
  // The window may be cancelled: unchanged (no question), or the question
  // answered to go on.
  bool AnnulerenToegestaan();
  // Whether the window's Cancel question is showing. Other commands can
  // still reach the program then (a screen reader invokes a menu command
  // that no mouse can reach past the question), and a window they closed
  // and freed would be used again once the question is answered: so a
  // window with its question open refuses every close until it is answered.
  bool VraagOpen() const { return vragen_ > 0; }

  // ---- guard and help ----------------------------------------------------------

  // Runs a handler; an exception it raises is shown by FoutTonen and never
  // crosses the event loop. True when the handler ran to its end.
  bool Bewaken(const std::function<void()>& handler);
  // F1 and the Help button open the page of this context; 0 has none.
  int HelpContext = 0;

 protected:
  // How the program shows an error a handler raised.
  virtual void FoutTonen(const std::exception& fout) = 0;
  // How the program opens the help page of a context.
  virtual void HulpOpenen(int context) = 0;
  // Closes the window as the user does by its title-bar button; a program
  // whose windows sit in a frame closes that.
  virtual void SluitenAlsGebruiker() { close(); }
  // Whether Escape closes the window: one that puts something back by
  // default, as its Cancel.
  virtual bool EscapeSluit() const { return HeeftTerugzetten(); }
  // Whether the close key (Ctrl+F4) closes the window; the same by default.
  virtual bool SluitToetsSluit() const { return HeeftTerugzetten(); }

  // A close the user or another window asks for: when the window has a copy
  // and changed something, it asks AnnulerenBevraagd first (No keeps it open
  // with everything typed), then puts the copy back.
  void closeEvent(QCloseEvent* e) override;
  // F1 opens the help page, Escape and the close key close the window as
  // its Cancel.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  std::function<TOpname()> opnemen_;
  std::unique_ptr<TOpname> opname_;
  bool bevestigd_ = false;
  int vragen_ = 0;
};

}  // namespace common
