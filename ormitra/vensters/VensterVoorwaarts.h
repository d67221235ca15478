#pragma once
// The classes the window headers name by pointer only: the Qt controls and
// our own grid, tab, undo and copy-panel classes. One list, so a window
// header includes this in place of a list of its own and stays light (the
// full headers are included by the window's source file).

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace ormitra {

class TStringGrid;
class TTabSet;
class TFaseKopiePaneel;
struct TRijBuffer;

}  // namespace ormitra
