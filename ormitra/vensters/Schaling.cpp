/*
 * Works out scale factors, glyph and font sizes, and a reachable position for a restored window.
 * The calculations that take the screen state as arguments need no display; thin wrappers feed
 * them the primary screen's size and the settings shared through the header. Those settings are
 * read afresh on every call.
 */
#include "ormitra/vensters/Schaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "ormitra/model/Registerinstellingen.h"

namespace ormitra {

QSize SchermGrootte() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().size() : QSize(1920, 1080);
}

namespace {
int Rond(double x) { return static_cast<int>(std::nearbyint(x)); }
}  // namespace

// In density mode 144 dpi gives 1.5 and the heights are ignored; otherwise target 1440 over start
// 1080 gives 1.33. A start of zero or less yields 1.0 instead of a division by zero.
double SchaalFactor(bool hdpi, int dpi, bool automatisch, int schermHoogte, int referentie, int start) {
  if (hdpi) return dpi / 96.0;
  const int doel = automatisch ? schermHoogte : referentie;
  if (doel != start && start > 0) return static_cast<double>(doel) / start;
  return 1.0;
}

void BepalenSchaalFactor(double& Factor) {
  Factor = SchaalFactor(Schermweergave.HDPI_Aware, Schermweergave.CurrentScaleFactor, AutomatischeSchermHoogte,
                        SchermGrootte().height(), ReferentieSchermHoogte, SchermHoogteStart);
}

// Multiplies the current size, so calls accumulate: at 1440/1080 a width of 800 becomes 1067, then
// 1423.
void SchalenFormulier(QWidget* Form) {
  if (!Form || Schermweergave.HDPI_Aware) return;
  const int doel = AutomatischeSchermHoogte ? SchermGrootte().height() : ReferentieSchermHoogte;
  if (doel == SchermHoogteStart || SchermHoogteStart <= 0) return;
  const double f = static_cast<double>(doel) / SchermHoogteStart;
  Form->resize(Rond(Form->width() * f), Rond(Form->height() * f));
  QFont font = Form->font();
  // A font sized in pixels reports -1 points and keeps its size.
  if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * f);
  Form->setFont(font);
}

void AanpassenKnoppenAanDPI(QWidget*) {
  // Qt draws icons from their scalable sources and sizes fonts in points by
  // the density, which is what the rule's glyph and tab-font steps achieve.
}

int GlyphCel(int dpi) { return static_cast<int>(std::round(16.0 * dpi / 96.0)); }

// 240 dpi gives 22.5, rounded to 22.
int TabFontGrootte(int dpi) { return Rond(dpi / 96.0 * 9); }

void BegrenzenSchermPositie(int& Top, int& Left, int schermBreedte, int schermHoogte) {
  if (Top >= schermHoogte) Top = Rond(schermHoogte * 0.25);
  if (Left > schermBreedte) Left = Rond(schermBreedte * 0.35);
  if (Top < 0) Top = 0;
  // A window left of the screen could never be reached again.
  if (Left < 0) Left = 0;
}

void BegrenzenSchermPositie(int& Top, int& Left) {
  const QSize s = SchermGrootte();
  BegrenzenSchermPositie(Top, Left, s.width(), s.height());
}

TGridTekenStijl BepalenGridTekenStijl() {
  switch (StringGridTekenStijl) {
    case 1: return TGridTekenStijl::Verloop;
    case 2: return TGridTekenStijl::Thema;
    // Unknown values fall back to classic.
    default: return TGridTekenStijl::Klassiek;
  }
}

}  // namespace ormitra
