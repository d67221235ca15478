#pragma once
// The preview beside the open dialog: the picture a project left beside it
// (its base name with ".svg"), or a red note that there is none.

#include <QWidget>

class QLabel;

namespace ormitra {

class TFormBitmapOPenFile : public QWidget {
 public:
  explicit TFormBitmapOPenFile(QWidget* ouder = nullptr);
  // Shows the preview of the project file Naam (empty: nothing selected).
  // True when a picture was found and drawn.
  bool TonenVoorbeeld(const QString& Naam);

  QLabel* Panel1;  // header strip
  QLabel* Image1;  // the picture, filling the area below the header
  QLabel* Label1;  // the note when there is no picture
};

// The preview picture of a project file: its name without extension + ".svg".
QString VoorbeeldPlaatje(const QString& Projectbestand);

}  // namespace ormitra
