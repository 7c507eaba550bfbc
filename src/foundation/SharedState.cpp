/*
 * Holds the process-wide project and survey records and the group words, and draws the shared
 * pictures in code, so that no image files are loaded. The first call of PictureStore::instance
 * runs the constructor, which fills every slot from the three drawing functions; after that the
 * forms only borrow references to the finished pixmaps. The two records are plain globals without
 * a lock.
 */
#include "foundation/SharedState.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace fendle {

GyomuInfo CurrentGyomu;
SurveyContextRecord SurveyContext;

const std::array<QString, 8>& BunyaNames()
{
    // The group code is the index, so the order must follow BunyaCode; the empty first element
    // lets code 1 reach 魚類 without subtracting.
    static const std::array<QString, 8> names = {
        QString(),
        QStringLiteral("魚類"),
        QStringLiteral("底生"),
        QStringLiteral("植物"),
        QStringLiteral("鳥類"),
        QStringLiteral("両爬哺"),
        QStringLiteral("昆虫"),
        QStringLiteral("プランクトン"),
    };
    return names;
}

QString BunyaName(int code)
{
    // Checked before the cast, because operator[] checks nothing: -1 would turn into a huge index,
    // and 8 would lie just past the end.
    if (code < 1 || code > 7) return QString();
    return BunyaNames()[static_cast<size_t>(code)];
}

namespace {

QPixmap titleImage(const QString& sub, const QColor& top, const QColor& bottom)
{
    QPixmap pm(480, 56);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(pm.rect(), g);
    // a river line across the banner
    QPainterPath river;
    river.moveTo(0, 44);
    river.cubicTo(120, 30, 220, 56, 480, 38);
    p.setPen(QPen(QColor(255, 255, 255, 90), 6));
    p.drawPath(river);
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(14, 0, 200, 56), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Fendle"));
    f.setPixelSize(15);
    // The painter keeps its own copy of the font, so these changes take effect only with the next
    // setFont.
    f.setBold(false);
    p.setFont(f);
    // Starts at 130 while the name starts at 14, which leaves the name 116 pixels; a wider one
    // would run into sub.
    p.drawText(QRect(130, 0, 340, 56), Qt::AlignVCenter | Qt::AlignLeft, sub);
    return pm;
}

// kind is a numbering of its own, not PictureStore::Index: the exit button is kind 3 here but slot
// 5 there. Any kind other than 0 to 2 draws the door.
QPixmap buttonPicture(int kind)
{
    QPixmap pm(32, 32);
    // A new pixmap's contents are undefined, so it is cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case 0:  // save: a disk
        p.setBrush(QColor(40, 90, 170));
        p.setPen(QPen(QColor(20, 50, 110), 1.5));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 5, 14, 9));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(10, 19, 12, 8));
        break;
    case 1:  // delete: a red cross
        p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    case 2:  // row delete: a row with a minus
        p.setPen(QPen(QColor(80, 80, 80), 1.5));
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(3, 10, 20, 12));
        p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 16), QPointF(29, 16));
        break;
    default:  // exit: a door with an arrow
        p.setPen(QPen(QColor(90, 60, 30), 1.5));
        p.setBrush(QColor(190, 140, 80));
        p.drawRect(QRectF(5, 4, 14, 24));
        p.setPen(QPen(QColor(30, 120, 40), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 16), QPointF(28, 16));
        p.drawLine(QPointF(23, 11), QPointF(28, 16));
        p.drawLine(QPointF(23, 21), QPointF(28, 16));
        break;
    }
    return pm;
}

// A step arrow of the menus: the arrow alone, green while its step is open,
// grey while it is closed (no number or other mark on it).
QPixmap stepArrow(bool open)
{
    QPixmap pm(40, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = open ? QColor(40, 150, 60) : QColor(170, 170, 170);
    p.setPen(QPen(fill.darker(140), 1));
    p.setBrush(fill);
    QPolygonF arrow;
    arrow << QPointF(2, 7) << QPointF(24, 7) << QPointF(24, 1) << QPointF(38, 12) << QPointF(24, 23)
          << QPointF(24, 17) << QPointF(2, 17);
    p.drawPolygon(arrow);
    return pm;
}

}  // namespace

PictureStore::PictureStore()
{
    pictures_[Title] = titleImage(QStringLiteral("河川・ダム湖 生物調査データ入力"), QColor(30, 90, 160), QColor(20, 60, 110));
    pictures_[Title2] = titleImage(QStringLiteral("河川・ダム湖 生物調査データ入力"), QColor(20, 120, 120), QColor(15, 80, 80));
    pictures_[SaveButton] = buttonPicture(0);
    pictures_[DeleteButton] = buttonPicture(1);
    pictures_[RowDeleteButton] = buttonPicture(2);
    pictures_[ExitButton] = buttonPicture(3);
    // Fills slots 6 to 9 and 10 to 13, the last of the 14. Changing the number of steps means
    // moving StepClosed0 and Count along with this loop.
    for (int i = 0; i < 4; ++i) {
        pictures_[static_cast<size_t>(StepOpen0 + i)] = stepArrow(true);
        pictures_[static_cast<size_t>(StepClosed0 + i)] = stepArrow(false);
    }
}

const PictureStore& PictureStore::instance()
{
    // Built inside the function because a QPixmap needs the application object, which a global
    // would be constructed too early to have.
    static const PictureStore store;
    return store;
}

}  // namespace fendle
