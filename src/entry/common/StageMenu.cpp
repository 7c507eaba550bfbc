#include "entry/common/StageMenu.h"

#include "foundation/ComboFillers.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kHeaderHeight = 84;  // pixels above the step panel
constexpr int kTwipsPerPixel = 15;
constexpr int kFrameOrigin = 300;  // twips: the step frame's left and top below the header

// A caption on one line, for the window a button opens.
QString flat(QString caption)
{
    caption.replace(kCrLf, QString());
    return caption.trimmed();
}

bool isBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

// A line without the blanks it starts and ends with (half or full width).
QString withoutEdgeBlanks(const QString& line)
{
    int first = 0, last = int(line.size()) - 1;
    while (first <= last && isBlank(line[first])) ++first;
    while (last >= first && isBlank(line[last])) --last;
    return line.mid(first, last - first + 1);
}

// The caption as the button draws it whole and centred: each line without
// the blanks it starts and ends with (a button centres a line with its
// blanks, so blanks in front would push the words off the middle); a line
// wider than the room breaks at its blanks, each line taking as many words
// as fit, the blanks at a break dropped; a line without a blank that fits
// stays as it is.
QString wrappedCaption(const QString& caption, const QFontMetrics& fm, int room)
{
    QStringList lines;
    for (const QString& edged : caption.split(kCrLf)) {
        const QString line = withoutEdgeBlanks(edged);
        if (fm.horizontalAdvance(line) <= room) {
            lines << line;
            continue;
        }
        // The words of the line, each with the blanks before it.
        QStringList words;
        int i = 0;
        while (i < line.size()) {
            const int start = i;
            while (i < line.size() && isBlank(line[i])) ++i;
            if (start > 0 && i == line.size()) break;  // trailing blanks
            while (i < line.size() && !isBlank(line[i])) ++i;
            words << line.mid(start, i - start);
        }
        QString current;
        for (const QString& w : words) {
            const QString joined = current + w;
            if (current.isEmpty() || fm.horizontalAdvance(joined) <= room) {
                current = joined;
                continue;
            }
            lines << current;
            int first = 0;
            while (first < w.size() && isBlank(w[first])) ++first;
            current = w.mid(first);
        }
        lines << current;
    }
    return lines.join(kCrLf);
}

}  // namespace

MenuBehaviour MenuBehaviour::ForStage(int stage)
{
    MenuBehaviour b;
    b.gateOnLoad = stage >= kStageInitial && stage <= kStageField;
    b.refreshMainOnClose = stage == kStageInitial || stage == kStageField;
    b.noticesOnClose = true;
    return b;
}

StageMenu::HeaderNames StageMenu::DefaultHeaderNames()
{
    HeaderNames names;
    for (int i = 0; i < 5; ++i) names[static_cast<size_t>(i)] = QStringLiteral("Label1(%1)").arg(i);
    return names;
}

StageMenu::StageMenu(int stage, const QString& formName, const QString& designCaption, const QString& title, std::vector<MenuStep> steps,
                     QWidget* parent)
    : FormStackWindow(parent),
      stage_(stage),
      dam_(AppConfig.Systemflag == 1),
      title_(title),
      steps_(std::move(steps)),
      behaviour_(MenuBehaviour::ForStage(stage))
{
    setObjectName(formName);
    setWindowTitle(designCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    build();
}

QRect StageMenu::TwipsOf(const QWidget* w) { return w ? w->property("Twips").toRect() : QRect(); }

void StageMenu::Place(QWidget* w, const QRect& twips)
{
    w->setProperty("Twips", twips);
    w->setGeometry(twips.left() / kTwipsPerPixel, kHeaderHeight + twips.top() / kTwipsPerPixel, twips.width() / kTwipsPerPixel,
                   twips.height() / kTwipsPerPixel);
}

QRect StageMenu::InFrame(const QRect& twips) { return twips.translated(kFrameOrigin, kFrameOrigin); }

QLabel* StageMenu::Label(int value) const
{
    return value >= 0 && value < static_cast<int>(values_.size()) ? values_.at(static_cast<size_t>(value)) : nullptr;
}

void StageMenu::SetHeaderNames(const HeaderNames& names)
{
    for (size_t i = 0; i < values_.size(); ++i) values_[i]->setObjectName(names[i]);
}

void StageMenu::build()
{
    // Header frame: the project the menu works on.
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("Frame1"));
    header->setFrameShape(QFrame::StyledPanel);
    header->setGeometry(4, 4, 600, kHeaderHeight - 8);
    auto fixed = [&](const QString& text, int x, int y) {
        auto* l = new QLabel(text, header);
        l->move(x, y);
    };
    fixed(QStringLiteral("業務名"), 8, 6);
    fixed(QStringLiteral("調査項目"), 8, 28);
    fixed(QStringLiteral("調査年度"), 8, 50);
    fixed(QStringLiteral("年"), 150, 50);
    // The codes stand before their names: the group number beside 調査項目
    // before the survey item's name, the project code beside 業務名 before
    // the project's name.
    const QList<QPoint> at = {{80, 28}, {150, 6}, {90, 50}, {80, 6}, {150, 28}};
    const HeaderNames names = DefaultHeaderNames();
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(header);
        l->setObjectName(names[static_cast<size_t>(i)]);
        const bool code = i == GroupCode || i == ProjectCode;
        l->setGeometry(at[i].x(), at[i].y(), i == ProjectName ? 280 : code ? 64 : 140, 18);
        values_.push_back(l);
    }

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame2"));
    frame_->setFrameShape(QFrame::Box);
    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setScaledContents(true);

    int maxRight = 0, maxBottom = 0;
    for (const MenuStep& s : steps_) {
        auto* b = new QPushButton(s.caption, this);
        b->setObjectName(QStringLiteral("Command1(%1)").arg(s.index));
        if (!s.tag.isEmpty()) SetStepTag(b, s.tag);
        const QRect g = dam_ && !s.damTwips.isNull() ? s.damTwips : s.twips;
        Place(b, g);
        const bool shown = dam_ ? s.dam : s.river;
        b->setVisible(shown);
        b->setProperty("MenuShown", shown);
        buttons_.insert(s.index, b);
        if (shown) {
            maxRight = std::max(maxRight, g.right());
            maxBottom = std::max(maxBottom, g.bottom());
        }
        connect(b, &QPushButton::clicked, this, [this, index = s.index] {
            for (const MenuStep& step : steps_)
                if (step.index == index) runStep(step);
        });
        for (const MenuArrow& a : s.arrows) {
            auto* image = new QLabel(this);
            image->setObjectName(QStringLiteral("%1(%2)").arg(a.array).arg(a.index));
            image->setScaledContents(true);
            SetArrowImage(image, a.array, a.tag);
            QRect ag = a.twips;
            if (dam_ && !s.damTwips.isNull()) ag.translate(s.damTwips.left() - s.twips.left(), s.damTwips.top() - s.twips.top());
            Place(image, ag);
            image->setVisible(shown);
            images_.insert(a.array + QString::number(a.index), image);
            arrows_.push_back({image, s.index, a.from, ag});
        }
    }
    // Default frame, title image and form size; a menu's frame layout may replace them.
    const int frameBottom = maxBottom + 300;
    const int frameWidth = std::max(maxRight + 300, 4200);
    Place(frame_, QRect(kFrameOrigin, kFrameOrigin, frameWidth, frameBottom - kFrameOrigin));
    frame_->lower();
    Place(image1_, QRect(300, frameBottom + 390, 1800, 900));
    for (const MenuStep& s : steps_)
        if (s.target.isEmpty() && s.twips.isNull()) Place(buttons_.value(s.index), QRect(2400, frameBottom + 480, 1200, 735));
    setProperty("TwipsHeight", frameBottom + 1770);
    // The frame keeps the margin on its right that it has on its left.
    resize(std::max(620, (300 + frameWidth + 300) / kTwipsPerPixel), kHeaderHeight + (frameBottom + 1770) / kTwipsPerPixel);
    placeTitle();
    PlaceArrows();
}

namespace {

bool spanOverlap(int a0, int a1, int b0, int b1) { return a0 <= b1 && b0 <= a1; }

// One above the other with columns in common, or side by side with rows in
// common, and a gap between them.
bool facing(const QRect& a, const QRect& b)
{
    const bool stacked = spanOverlap(a.left(), a.right(), b.left(), b.right()) && (a.bottom() + 1 < b.top() || b.bottom() + 1 < a.top());
    const bool sideBySide = spanOverlap(a.top(), a.bottom(), b.top(), b.bottom()) && (a.right() + 1 < b.left() || b.right() + 1 < a.left());
    return stacked || sideBySide;
}

}  // namespace

void StageMenu::PlaceArrows()
{
    const auto shown = [](const QWidget* w) { return w && !w->isHidden(); };
    // The room between two facing buttons, where no other shown button stands.
    const auto gapBetween = [&](const QPushButton* a, const QPushButton* b) -> std::optional<QRect> {
        const QRect ga = a->geometry(), gb = b->geometry();
        if (!facing(ga, gb)) return std::nullopt;
        QRect gap;
        if (spanOverlap(ga.left(), ga.right(), gb.left(), gb.right()))
            gap = QRect(QPoint(std::max(ga.left(), gb.left()), std::min(ga.bottom(), gb.bottom()) + 1),
                        QPoint(std::min(ga.right(), gb.right()), std::max(ga.top(), gb.top()) - 1));
        else
            gap = QRect(QPoint(std::min(ga.right(), gb.right()) + 1, std::max(ga.top(), gb.top())),
                        QPoint(std::max(ga.left(), gb.left()) - 1, std::min(ga.bottom(), gb.bottom())));
        for (const QPushButton* c : buttons_)
            if (c != a && c != b && shown(c) && c->geometry().intersects(gap)) return std::nullopt;
        return gap;
    };
    // How far a point is from a rectangle (0 inside).
    const auto distance = [](const QPoint& p, const QRect& r) {
        const int dx = std::max({r.left() - p.x(), 0, p.x() - r.right()}), dy = std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
        return dx + dy;
    };
    constexpr int kReach = 20;  // pixels from a gap an arrow drawn for it may stand
    // The arrows of each link, in the table's order.
    struct Gap {
        const QPushButton* a;
        const QPushButton* b;
        std::vector<QLabel*> images;
    };
    std::vector<Gap> gaps;
    QList<int> indexes = buttons_.keys();
    std::sort(indexes.begin(), indexes.end());
    for (ArrowLink& l : arrows_) {
        // Hidden by the step table or the menu's own layout: not this call's to show.
        if (l.image->isHidden() && !l.hiddenByPlacement) continue;
        l.link.reset();
        const auto hide = [&l] {
            l.image->hide();
            l.hiddenByPlacement = true;
            l.link.reset();
        };
        if (l.from == MenuArrow::kNoStep) {
            hide();
            continue;
        }
        if (l.from >= 0) l.link = std::make_pair(l.step, l.from);
        if (!l.link) {
            // The facing pair of shown buttons whose gap is nearest where the arrow was drawn.
            const QPoint centre = QRect(l.drawn.left() / kTwipsPerPixel, kHeaderHeight + l.drawn.top() / kTwipsPerPixel,
                                        l.drawn.width() / kTwipsPerPixel, l.drawn.height() / kTwipsPerPixel)
                                      .center();
            int best = kReach + 1;
            for (int i = 0; i < indexes.size(); ++i)
                for (int j = i + 1; j < indexes.size(); ++j) {
                    const QPushButton* a = buttons_.value(indexes[i]);
                    const QPushButton* b = buttons_.value(indexes[j]);
                    if (!shown(a) || !shown(b)) continue;
                    const std::optional<QRect> gap = gapBetween(a, b);
                    if (gap && distance(centre, *gap) < best) {
                        best = distance(centre, *gap);
                        l.link = std::make_pair(indexes[i], indexes[j]);
                    }
                }
            if (!l.link) {
                // Drawn away from every gap: where it was drawn.
                Place(l.image, l.drawn);
                l.image->show();
                l.hiddenByPlacement = false;
                continue;
            }
        }
        const QPushButton* a = buttons_.value(l.link->first);
        const QPushButton* b = buttons_.value(l.link->second);
        if (!shown(a) || !shown(b) || !gapBetween(a, b)) {
            hide();
            continue;
        }
        l.image->show();
        l.hiddenByPlacement = false;
        auto it = std::find_if(gaps.begin(), gaps.end(), [&](const Gap& g) { return (g.a == a && g.b == b) || (g.a == b && g.b == a); });
        if (it == gaps.end()) it = gaps.insert(gaps.end(), Gap{a, b, {}});
        it->images.push_back(l.image);
    }
    // The arrow picture's proportions (every arrow picture has them).
    const QSize picture = PictureStore::instance().stepOpen(0).size();
    constexpr int kClear = 1;  // pixels kept free next to a button
    // A gap as if one button stood above the other: x across the gap's
    // columns, y down the gap (side by side buttons are transposed).
    const auto transpose = [](const QRect& r) { return r.transposed().translated(r.y() - r.x(), r.x() - r.y()); };
    struct Room {
        bool stacked;
        int gapTop, gapLength, crossLeft, crossLength;
    };
    const auto roomOf = [&](const Gap& gap) {
        QRect a = gap.a->geometry(), b = gap.b->geometry();
        Room r;
        r.stacked = spanOverlap(a.left(), a.right(), b.left(), b.right());
        if (!r.stacked) {
            a = transpose(a);
            b = transpose(b);
        }
        if (b.top() < a.top()) std::swap(a, b);
        r.gapTop = a.bottom() + 1 + kClear;
        r.gapLength = b.top() - a.bottom() - 1 - 2 * kClear;
        r.crossLeft = std::max(a.left(), b.left());
        r.crossLength = std::min(a.right(), b.right()) - r.crossLeft + 1;
        return r;
    };
    // Every arrow of the menu at one size: the largest its tightest gap takes,
    // its arrows one after the other down the gap or side by side across it.
    const int pw = picture.width(), ph = picture.height();
    int height = ph;
    for (const Gap& gap : gaps) {
        const Room r = roomOf(gap);
        const int n = static_cast<int>(gap.images.size());
        const int crossEach = r.crossLength / n - 2 * kClear;
        const int inLine = r.stacked ? std::min(r.gapLength / n, r.crossLength * ph / pw) : std::min(r.gapLength / n * ph / pw, r.crossLength);
        const int across = r.stacked ? std::min(r.gapLength, crossEach * ph / pw) : std::min(r.gapLength * ph / pw, crossEach);
        height = std::min(height, std::max(inLine, across));
    }
    height = std::max(height, 1);
    const int width = height * picture.width() / picture.height();
    for (const Gap& gap : gaps) {
        const Room room = roomOf(gap);
        const int n = static_cast<int>(gap.images.size());
        const int thick = room.stacked ? height : width, wide = room.stacked ? width : height;
        const int gapTop = room.gapTop, gapLength = room.gapLength, crossLeft = room.crossLeft, crossLength = room.crossLength;
        const bool inLine = n * thick <= gapLength;  // one after the other down the gap
        for (int k = 0; k < n; ++k) {
            QRect r;
            if (inLine)
                r = QRect(crossLeft + (crossLength - wide) / 2, gapTop + gapLength * k / n + (gapLength / n - thick) / 2, wide, thick);
            else
                r = QRect(crossLeft + crossLength * k / n + (crossLength / n - wide) / 2, gapTop + (gapLength - thick) / 2, wide, thick);
            if (!room.stacked) r = transpose(r);
            QLabel* image = gap.images[static_cast<size_t>(k)];
            image->setGeometry(r);
            image->setProperty("Twips", QRect(r.x() * kTwipsPerPixel, (r.y() - kHeaderHeight) * kTwipsPerPixel, r.width() * kTwipsPerPixel,
                                              r.height() * kTwipsPerPixel));
        }
    }
}

std::optional<std::pair<int, int>> StageMenu::ArrowSteps(const QLabel* arrow) const
{
    for (const ArrowLink& l : arrows_)
        if (l.image == arrow) return l.image->isHidden() ? std::nullopt : l.link;
    return std::nullopt;
}

void StageMenu::SetFrameLayout(const std::optional<MenuFrameLayout>& river, const std::optional<MenuFrameLayout>& dam)
{
    const std::optional<MenuFrameLayout>& mine = dam_ ? dam : river;
    if (mine) applyFrameLayout(*mine);
}

void StageMenu::applyFrameLayout(const MenuFrameLayout& layout)
{
    const QRect frame = TwipsOf(frame_);
    Place(frame_, QRect(frame.left(), frame.top(), std::max(frame.width(), 4200), layout.frameHeight));
    const QRect title = TwipsOf(image1_);
    Place(image1_, QRect(title.left(), layout.titleTop, title.width(), title.height()));
    if (layout.exitTop > 0)
        for (const MenuStep& s : steps_)
            if (s.target.isEmpty()) {
                QPushButton* exit = buttons_.value(s.index);
                const QRect g = TwipsOf(exit);
                Place(exit, QRect(g.left(), layout.exitTop, g.width(), g.height()));
            }
    setProperty("TwipsHeight", layout.formHeight);
    resize(width(), kHeaderHeight + layout.formHeight / kTwipsPerPixel);
    placeTitle();
}

// The title picture keeps its top and its left but is drawn at the banner's
// own size and proportions (the box of the design would squeeze it into a
// square); the exit button stands to its right, never across the border of
// the step frame (one the move would put across it stands right of the
// frame), and the window is made wide enough for both.
void StageMenu::placeTitle()
{
    const QPixmap& banner = PictureStore::instance().picture(PictureStore::Title);
    const QRect title = TwipsOf(image1_);
    const QRect placed(title.left(), title.top(), banner.width() * kTwipsPerPixel, banner.height() * kTwipsPerPixel);
    Place(image1_, placed);
    int right = placed.right();
    for (const MenuStep& s : steps_) {
        if (!s.target.isEmpty()) continue;
        QPushButton* exit = buttons_.value(s.index);
        const QRect g = TwipsOf(exit);
        QRect moved(std::max(g.left(), placed.left() + placed.width() + 150), g.top(), g.width(), g.height());
        const QRect frame = TwipsOf(frame_);
        if (moved.intersects(frame) && !frame.contains(moved)) moved.moveLeft(frame.left() + frame.width() + 150);
        Place(exit, moved);
        right = std::max(right, moved.right());
    }
    const int wide = (right + 300) / kTwipsPerPixel + 1;
    if (width() < wide) resize(wide, height());
}

void StageMenu::Form_Load()
{
    const PictureStore& pics = PictureStore::instance();
    // 1. Pictures.
    image1_->setPixmap(pics.picture(PictureStore::Title));
    for (const MenuStep& s : steps_) {
        if (!s.target.isEmpty()) continue;
        QPushButton* exit = buttons_.value(s.index);
        exit->setText(QString());
        exit->setIcon(QIcon(pics.picture(PictureStore::ExitButton)));
        exit->setIconSize(exit->size() - QSize(6, 6));
    }
    for (auto it = images_.cbegin(); it != images_.cend(); ++it) {
        const QString array = it.value()->property("ControlArray").toString();
        const int i = array == QStringLiteral("Image2") ? 3 : array == QStringLiteral("Image4") ? 2 : 0;
        it.value()->setPixmap(pics.stepOpen(i));
        it.value()->setProperty("StepOpen", true);
    }
    // 2. Caption.
    if (!behaviour_.keepCaption) setWindowTitle(GetBunyaDisplayName() + title_);
    // 3. Edition captions and layout.
    for (const MenuStep& s : steps_)
        if (dam_ && !s.damCaption.isEmpty()) buttons_.value(s.index)->setText(s.damCaption);
    ApplyEditionLayout();
    wrapCaptions();
    placeTitle();
    PlaceArrows();
    // 4. Header.
    values_[GroupCode]->setText(QString::number(SurveyContext.分野コード));
    values_[ProjectName]->setText(SurveyContext.業務名);
    values_[SurveyYear]->setText(QString::number(SurveyContext.調査年度));
    values_[ProjectCode]->setText(QString::number(SurveyContext.業務コード));
    values_[SurveyItem]->setText(SurveyContext.調査項目名);
    // 5. Gating.
    if (behaviour_.gateOnLoad) RefreshMenuMarks();
    // 6. The stack push follows in the protocol.
}

void StageMenu::wrapCaptions()
{
    for (QPushButton* b : std::as_const(buttons_)) {
        if (b->text().isEmpty()) continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        b->setText(wrappedCaption(b->text(), b->fontMetrics(), room));
    }
}

void StageMenu::Form_Unload()
{
    if (behaviour_.refreshMainOnClose) RefreshKeikakuMark();
    if (behaviour_.noticesOnClose) ShowUpdateNotices();
}

void StageMenu::runStep(const MenuStep& step)
{
    if (step.target.isEmpty()) {
        close();
        return;
    }
    if (step.byEditionOnly && AppConfig.Systemflag != 0 && AppConfig.Systemflag != 1) return;
    const QString target = dam_ && !step.damTarget.isEmpty() ? step.damTarget : step.target;
    OpenModelessWindow(target, this, flat(buttons_.value(step.index)->text()));
}

}  // namespace fendle
