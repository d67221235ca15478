#include "ormitra/vensters/EditGetal.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QVariant>

#include "ormitra/model/Getallen.h"

namespace ormitra {

namespace {
constexpr const char* GevuldeTekst = "ormitraGevuldeTekst";
constexpr const char* GevuldeWaarde = "ormitraGevuldeWaarde";
}  // namespace

void VulEdit(QLineEdit* Edit, double Waarde, const std::string& Tekst) {
  const QString tekst = QString::fromStdString(Tekst);
  Edit->setProperty(GevuldeTekst, tekst);
  Edit->setProperty(GevuldeWaarde, Waarde);
  const QSignalBlocker stil(Edit);
  Edit->setText(tekst);
}

double LeesEdit(const QLineEdit* Edit) {
  const QVariant gevuld = Edit->property(GevuldeTekst);
  if (gevuld.isValid() && gevuld.toString() == Edit->text()) return Edit->property(GevuldeWaarde).toDouble();
  return TekstNaarGetal(Edit->text().toStdString());
}

bool SchonenEdit(QLineEdit* Edit) {
  std::string schoon;
  if (!VerwijderenOngeldigeTekens(Edit->text().toStdString(), schoon)) return false;
  const QSignalBlocker stil(Edit);
  Edit->setText(QString::fromStdString(schoon));
  return true;
}

}  // namespace ormitra
