#include "ormitra/vensters/GetalSpinBox.h"

#include <QLineEdit>
#include <cfloat>
#include <cstdio>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Invoerbereiken.h"
#include "ormitra/model/Melding.h"
#include "ormitra/vensters/EditGetal.h"
#include "platform/GetypteGetallen.h"
#include "platform/Koppeling.h"

namespace ormitra {

TGetalSpinBox::TGetalSpinBox(QWidget* Ouder) : QDoubleSpinBox(Ouder) {
  // The base class rounds every value to its decimals; with the most it
  // allows, a typed value is kept as the double it was read as.
  setDecimals(DBL_MAX_10_EXP + DBL_DIG);
  setRange(-DBL_MAX, DBL_MAX);
  // The value is taken when the user enters it (Enter, leaving the field,
  // an arrow), not at every key: "1e400" would otherwise take 1, 1e4 and
  // 1e40 on its way, and the value kept when it is refused would be 1e40.
  setKeyboardTracking(false);
  connect(this, &QAbstractSpinBox::editingFinished, this, [this] { Beoordelen(); });
}

// Every text may stand while it is typed ("1e" on the way to "1e3", letters
// that are refused later): the base class would otherwise put the earlier
// text back without a word.
QValidator::State TGetalSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

void TGetalSpinBox::fixup(QString&) const {}

double TGetalSpinBox::valueFromText(const QString& Tekst) const {
  const platform::GetypteGetal g = platform::LezenGetypteGetal(Tekst.toStdString());
  if (g.IsGetal()) {
    geweigerd_.clear();
    return g.Waarde;
  }
  geweigerd_ = Tekst;
  return value();
}

QString TGetalSpinBox::textFromValue(double Waarde) const {
  char tekst[40];
  std::snprintf(tekst, sizeof tekst, "%.15g", Waarde);
  QString s = QString::fromLatin1(tekst);
  s.replace(QLatin1Char('.'), QLatin1Char(FormaatDecimaalTeken));
  return s;
}

void TGetalSpinBox::Beoordelen() {
  if (geweigerd_.isNull()) return;
  const QString tekst = geweigerd_;
  geweigerd_ = QString();
  // The base class has shown the value it kept by now.
  lineEdit()->setText(textFromValue(value()));
  const TGetypteWaarde w = LezenGetypteWaarde(tekst.toStdString(), TGrootheid::Getal, VeldNaam(this).toStdString());
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  TonenMelding(w.Melding, platform::MeldingSoort::Fout, platform::Knop::OK);
}

}  // namespace ormitra
