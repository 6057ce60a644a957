#pragma once

#include <QProgressBar>

// A level indicator whose bar stands upright.
class TavoLevelIndicator : public QProgressBar {
    Q_OBJECT
public:
    explicit TavoLevelIndicator(QWidget* parent = nullptr);
};
