#pragma once

#include <QWidget>

class QTimer;

// The dashed frame that follows a drag over an absence's periods, along the bottom edge of its
// row: dark red when the drag will set periods, grey when it will clear them. Its dashes run
// while it is shown; it lets every mouse event through to the table below.
class Ziehrahmen : public QWidget {
    Q_OBJECT
public:
    explicit Ziehrahmen(QWidget* parent);

    // Shows the frame from x `von` to x `bis` (in the parent's coordinates) and 10 up from `unten`.
    void zeige(int von, int bis, int unten, bool loescht);
    void verberge();
    bool loescht() const { return loescht_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QTimer* takt_;
    int phase_ = 0;
    bool loescht_ = false;
};
