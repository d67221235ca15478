#pragma once
// The input windows and views of Tarvelo, each held as the one instance the
// program makes at its start, so that windows can open, repaint and close
// each other. The three-dimensional view is reached through hooks that
// MakenInvoerVensters fills, together with the hooks through which the plan
// view follows that view; left empty (a window tested alone) they do nothing.

#include <QPointer>
#include <functional>

#include "tarvelo/gui/Opdrachten.h"

class QWidget;

namespace tarvelo {

class TSDIAppForm;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TQarnGeneratieCoordinaten;
class TQarnBelastingCombinaties;

inline QPointer<TForm3> Form3;
inline QPointer<TForm4> Form4;
inline QPointer<TForm5> Form5;
inline QPointer<TForm6> Form6;
inline QPointer<TForm7> Form7;
inline QPointer<TForm8> Form8;
inline QPointer<TQarnGeneratieCoordinaten> QarnGeneratieCoordinaten;
inline QPointer<TQarnBelastingCombinaties> QarnBelastingCombinaties;

// Makes every window above once, owned by the main window.
void MakenInvoerVensters(TSDIAppForm* hoofd);
// The main window's commands that open them.
void PlaatsVanDePalenClick();
void EigenschappenPalenClick();
void HellingenPalenClick();
void BelastingPalenplanClick();
void PlottenGeometrieClick();
void PlottenVervormingenClick();
// Confirms every open input window with its OK, as a main-window command
// does before it acts, so what a window shows typed is never lost to it;
// false when one refuses (it stays open, in front, with its message).
bool BevestigenInvoerVensters();
// An input part confirmed by its window's OK: its menu item checked, the
// calculation enabled once every part is in.
void InvoerAfgerond(THoofdOpdracht menuItem);

// The three-dimensional view, as far as these windows need it.
struct TDrieDKoppeling {
  std::function<bool()> Zichtbaar;
  std::function<void()> Tonen;        // closes it when visible, then shows it
  std::function<void()> Verschijnen;  // shows it; a visible one stays as it is
  std::function<void()> Sluiten;
  std::function<void()> Hertekenen;
  std::function<void(int)> TabKiezen;  // tab index
  std::function<void(bool)> CombinatieKiezen;
  std::function<void(const QString&)> FactorZetten;
};
inline TDrieDKoppeling DrieD;
bool DrieDZichtbaar();

}  // namespace tarvelo
