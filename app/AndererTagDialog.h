#pragma once

#include <QDate>
#include <QDialog>

#include <optional>

class QCalendarWidget;

// Asks for the day whose substitutions are to be planned, starting on today.
class AndererTagDialog : public QDialog {
    Q_OBJECT
public:
    explicit AndererTagDialog(QWidget* parent = nullptr);

    QCalendarWidget* kalender() const { return kalender_; }
    QDate datum() const;

    // Runs application-modal; the chosen day after "OK", nothing after "Abbrechen".
    static std::optional<QDate> frage(QWidget* parent);

private:
    QCalendarWidget* kalender_ = nullptr;
};
