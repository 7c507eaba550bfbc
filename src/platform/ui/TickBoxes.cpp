/*
 * Measures the height that a sample caption needs in the box's own font and style and sets it as
 * the box's minimum. An event filter on the application object applies this to check boxes and
 * radio buttons as they are polished or change font.
 */
#include "platform/ui/TickBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace fendle {

void KeepTickBoxLevel(QAbstractButton* box)
{
    if (!box) return;
    // A caption of the box's line count made of kanji, kana, katakana and latin.
    const int lines = int(box->text().count(u'\n')) + 1;
    QStringList reference;
    // One sample per caption line: a caption with one line break gives lines = 2, so two samples
    // are measured.
    for (int i = 0; i < lines; ++i) reference << QStringLiteral("漢字かなカナAgy");
    const QString text = reference.join(u'\n');
    QStyleOptionButton opt;
    opt.initFrom(box);
    opt.text = text;
    const QSize textSize = box->style()->itemTextRect(box->fontMetrics(), QRect(), Qt::TextShowMnemonic, false, text).size();
    const QStyle::ContentsType type = qobject_cast<QRadioButton*>(box) ? QStyle::CT_RadioButton : QStyle::CT_CheckBox;
    const int height = box->style()->sizeFromContents(type, &opt, textSize, box).height();
    box->setMinimumHeight(std::max(height, box->sizeHint().height()));
}

namespace {

class TickBoxRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::Polish || e->type() == QEvent::FontChange) && (qobject_cast<QCheckBox*>(o) || qobject_cast<QRadioButton*>(o)))
            KeepTickBoxLevel(static_cast<QAbstractButton*>(o));
        // False lets the event go on to the box, which must still handle it.
        return false;
    }
};

}  // namespace

void KeepEveryTickBoxLevel()
{
    // The rule is a child of qApp and is deleted with it; the QPointer then turns null, so a later
    // application gets a rule of its own.
    static QPointer<TickBoxRule> installed;
    if (installed || !qApp) return;
    installed = new TickBoxRule(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace fendle
