#include "ormitra/shell/BitmapOpenFile.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <cmath>

#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/VensterOnderdelen.h"

namespace ormitra {

QString VoorbeeldPlaatje(const QString& Projectbestand) {
  const QFileInfo f(Projectbestand);
  const QString basis = f.completeBaseName().isEmpty() ? QString() : f.path() + "/" + f.completeBaseName();
  return basis.isEmpty() ? QString() : basis + ".svg";
}

TFormBitmapOPenFile::TFormBitmapOPenFile(QWidget* ouder) : QWidget(ouder, Qt::Tool) {
  setObjectName("FormBitmapOPenFile");
  const int breedte = static_cast<int>(std::nearbyint(SchermGrootte().width() * 0.25));
  const int titel = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  resize(breedte, titel + breedte);
  setWindowTitle(Tekst(2337));

  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  Panel1 = new QLabel(this);
  Panel1->setObjectName("Panel1");
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setMinimumSize(1, 1);
  Image1->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  lay->addWidget(Panel1);
  lay->addWidget(Image1, 1);
  lay->addWidget(Label1, 1);
  Image1->hide();
}

bool TFormBitmapOPenFile::TonenVoorbeeld(const QString& Naam) {
  Panel1->setText(Tekst(376));
  const QString plaatje = VoorbeeldPlaatje(Naam);
  QSvgRenderer renderer;
  if (!plaatje.isEmpty() && QFileInfo(plaatje).isReadable() && renderer.load(plaatje)) {
    const QSize maat = Image1->size().isValid() && Image1->width() > 1 ? Image1->size()
                                                                       : QSize(width(), height() - Panel1->height());
    QPixmap pixmap(maat);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(maat)));
    p.end();
    Image1->setPixmap(pixmap);
    Label1->hide();
    Image1->show();
    return true;
  }
  Image1->clear();
  Image1->hide();
  Label1->setText(Naam.isEmpty() ? Tekst(378) : Tekst(377));
  Label1->show();
  return false;
}

}  // namespace ormitra
