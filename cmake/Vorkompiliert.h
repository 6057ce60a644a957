// Headers that nearly every file of the project includes, compiled once per library instead of
// once per file: parsing Qt's headers was most of the build's time. What a library may see is
// told by its compile line (Qt's module macros, the include folders it links), so a rule library
// never gets a widget header from here.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#ifdef QT_GUI_LIB
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#endif

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#endif

#ifdef QT_PRINTSUPPORT_LIB
#include <QPrinter>
#endif

// The records, for every library that builds on them.
#if __has_include("Records.h")
#include "Records.h"
#endif
