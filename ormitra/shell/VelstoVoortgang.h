#pragma once
// The windows that accompany a run: the calculation messages (every stage of
// the run adds its lines), the progress of a probabilistic analysis, and the
// short hint after a run that slides off the screen by itself. Each lives in
// a QPointer that is null while the window does not exist; writers test it
// and write nothing when the user has closed the window.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>

#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "platform/Koppeling.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace ormitra {

class TMainForm;

class TVelstoVoortgangRekenen1 : public QWidget {
 public:
  TVelstoVoortgangRekenen1();
  // Caption, heading and button in the current language.
  void TekstenZetten();
  // Adds one line. A run writes thousands of lines a second, so they are
  // gathered and shown together, with a turn of the event loop to paint
  // them and handle waiting input, at most every VoortgangInterval ms (see
  // VoortgangTonenAlsTijd); a timer shows what is left once the lines stop.
  void RegelToevoegen(const std::string& regel);
  // The gathered lines into the memo now.
  void RegelsTonen();
  // The report viewer has opened: the run is over.
  void StoppenActiviteit();

  QLabel* Label1;
  QPlainTextEdit* Memo1;
  QPushButton* BitBtn1;
  QProgressBar* ActivityIndicator1;

 private:
  QStringList wachtend_;
  QTimer* naloop_;
};

class TVelstoVoortgangAfda1 : public QWidget {
 public:
  TVelstoVoortgangAfda1();
  // Evaluations of the reliability function in the whole run.
  int TotaalAantalIteraties = 0;
  // Names how many evaluations could not be calculated (no equilibrium or
  // no earth-pressure coefficients), in the line named LabelWandTeKort.
  void WandTeKortTonen(int aantal);
  // The last state the analysis reported, shown when VoortgangTonenAlsTijd
  // says so or at the end of the run.
  void Onthouden(const TAfdaVoortgang& v);
  void StandTonen();
  // The total once the analysis has ended: every evaluation it made.
  void TotaalTonen(int Totaal);

  QLabel* LabelEffect1;
  QLabel* Label1;   // failure mechanism
  QLabel* Label11;  // method
  QLabel *Label2, *Label3, *Label4, *Label5, *Label7;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit5, *Edit6, *Edit7;
  QLabel* LabelWandTeKort;
  QPushButton* BitBtn1;

 private:
  std::optional<TAfdaVoortgang> wachtend_;
};

class TVluchtigeInformatie : public QWidget {
 public:
  TVluchtigeInformatie();
  // Placed at its start on the screen (each activation).
  void Plaatsen();
  // After four seconds the slide starts; every tenth of a second it moves
  // one step to the right and closes after the sixteenth.
  void Timer1Timer();
  void Timer2Timer();
  int TelAnimatie = 0;

  QLabel* Label1;
  QTimer* Timer1;
  QTimer* Timer2;

 protected:
  void mousePressEvent(QMouseEvent*) override;
  void showEvent(QShowEvent*) override;
};

// The start of the hint and its step to the right on a screen of that size.
int HintLinks(int schermBreedte);
int HintBoven(int schermHoogte);
int HintStap(int schermBreedte);

inline QPointer<TVelstoVoortgangRekenen1> VelstoVoortgangRekenen1;
inline QPointer<TVelstoVoortgangAfda1> VelstoVoortgangAfda1;
inline QPointer<TVluchtigeInformatie> VluchtigeInformatie;

// A new calculation-messages window (an open one is closed first), painted
// at once; likewise the probabilistic progress window.
void OpenenVoortgangRekenen(TMainForm* hoofd);
void OpenenVoortgangAfda(TMainForm* hoofd);
// A new hint in place of an earlier one that is still showing.
void TonenVluchtigeInformatie();
// What the probabilistic analysis writes into its window, while it exists.
void TonenAfdaVoortgang(const TAfdaVoortgang& v);

// How often, in ms, the progress windows are brought up to date during a
// run: often enough to look live, rarely enough that painting costs
// nothing beside the calculation.
constexpr int VoortgangInterval = 50;
// When VoortgangInterval has passed since the last time (or this is the
// first time): both progress windows show what was gathered, and the event
// loop runs once to paint it and to handle input. The windows may be closed
// while the events run.
void VoortgangTonenAlsTijd();
// The end of a run: both windows show their last state at once.
void VoortgangBijwerken();


// While a run is going on: passes every call to the hook it replaces, and
// adds each progress line to the calculation-messages window as well.
class TVoortgangKoppeling : public platform::Koppeling {
 public:
  explicit TVoortgangKoppeling(platform::Koppeling& binnen) : binnen_(binnen) {}
  int TonenMelding(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen) override {
    return binnen_.TonenMelding(tekst, soort, knoppen);
  }
  void Piepen(platform::PiepSoort soort) override { binnen_.Piepen(soort); }
  void VoortgangRegel(const std::string& regel) override;
  bool VragenMogelijk() const override { return binnen_.VragenMogelijk(); }
  void BezigCursor(bool aan) override { binnen_.BezigCursor(aan); }
  void KlembordSchrijven(const std::string& tekst) override { binnen_.KlembordSchrijven(tekst); }
  std::string KlembordLezen() override { return binnen_.KlembordLezen(); }

 private:
  platform::Koppeling& binnen_;
};

}  // namespace ormitra
