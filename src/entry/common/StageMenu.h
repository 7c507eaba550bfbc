#pragma once
// The stage-menu base: every group's 初期データ設定, 事前調査様式,
// 現地調査結果入力 and 結果とりまとめ menus (fish Gyo_M_*, and the menus of
// the other groups) are one StageMenu each, driven by a table of steps: button
// index, captions by edition, gating tag, arrow images, the window it opens
// by edition, where it sits (twips, as the menus were drawn) and in which
// editions it is shown. A menu is its table plus its few special cases (an
// override of ApplyEditionLayout). Load order: pictures, caption, edition
// captions and layout, header, gating, then the child-window protocol
// disables the opener; close order: the protocol re-enables the opener, then
// the main menu's gating and the update notices.

#include "foundation/FormStack.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace fendle {

// An arrow image of a step: its control array ("Image2", "Image3",
// "Image4"), index, gating tag (empty: none), place in twips as drawn, and
// the two steps it links. The menu stands the arrow in the gap between the
// two steps' buttons (StageMenu::PlaceArrows), one above the other or side
// by side.
struct MenuArrow {
    // from: the two steps whose gap is nearest the place the arrow is drawn.
    static constexpr int kNearestGap = -1;
    // from: none; the arrow keeps its gating but is not shown.
    static constexpr int kNoStep = -2;
    QString array;
    int index = 0;
    QString tag;
    QRect twips;  // left, top, width, height
    int from = kNearestGap;  // else the Command1 index linked to the arrow's own step
};

struct MenuStep {
    int index = 0;       // Command1(index)
    QString caption;     // river edition
    QString damCaption;  // dam edition (empty: as river)
    QString tag;         // gating tag ("Exit" on the plan menus' exit buttons)
    QString target;      // window opened (empty: the exit button)
    QString damTarget;   // dam edition (empty: as river)
    bool river = true;   // shown in the river edition
    bool dam = true;     // shown in the dam edition
    QRect twips;         // river edition geometry
    QRect damTwips;      // dam edition geometry (null: as river)
    std::vector<MenuArrow> arrows;
    // The target is chosen by edition and the step opens nothing under a
    // Systemflag that names neither edition (0 river, 1 dam).
    bool byEditionOnly = false;
};

// The frame, title image, exit button and window height of one edition,
// when a menu closes up a gap (in twips; the exit button keeps its left).
struct MenuFrameLayout {
    int frameHeight = 0;
    int titleTop = 0;
    int exitTop = 0;
    int formHeight = 0;
};

// What a menu does at load and close beyond its table. By default a menu of
// stages 1-3 gates its steps at load, stages 1 and 3 refresh the main menu's
// gating at close and every menu refreshes the update notices.
struct MenuBehaviour {
    bool gateOnLoad = true;
    bool refreshMainOnClose = true;
    bool noticesOnClose = true;
    // The window keeps its own caption (no group name in front).
    bool keepCaption = false;
    static MenuBehaviour ForStage(int stage);
};

class StageMenu : public FormStackWindow {
    Q_OBJECT
public:
    // The five value labels of the header, by what they show.
    enum HeaderValue { GroupCode = 0, ProjectName = 1, SurveyYear = 2, ProjectCode = 3, SurveyItem = 4 };
    // The form's control names of the five value labels, in HeaderValue order.
    using HeaderNames = std::array<QString, 5>;
    static HeaderNames DefaultHeaderNames();  // "Label1(0)" … "Label1(4)"

    // stage 1-4; the dam flag comes from System/Systemflag at construction.
    // title is the suffix after the group's display name in the caption.
    StageMenu(int stage, const QString& formName, const QString& designCaption, const QString& title, std::vector<MenuStep> steps,
              QWidget* parent = nullptr);

    QPushButton* Command1(int index) const { return buttons_.value(index); }
    QLabel* Image(const QString& array, int index) const { return images_.value(array + QString::number(index)); }
    QLabel* Label(int value) const;  // header value labels by HeaderValue
    bool IsDam() const { return dam_; }
    int Stage() const { return stage_; }
    const std::vector<MenuStep>& Steps() const { return steps_; }
    // The twips geometry a control was placed at (for the layout rules).
    static QRect TwipsOf(const QWidget* w);
    QFrame* ButtonFrame() const { return frame_; }
    QLabel* TitleImage() const { return image1_; }

    // Before the first show: the header labels' control names, the load and
    // close behaviour, and a frame layout per edition.
    void SetHeaderNames(const HeaderNames& names);
    void SetBehaviour(const MenuBehaviour& behaviour) { behaviour_ = behaviour; }
    void SetFrameLayout(const std::optional<MenuFrameLayout>& river, const std::optional<MenuFrameLayout>& dam);

    // Places a control at a twips geometry below the header (the menus' unit).
    static void Place(QWidget* w, const QRect& twips);
    // The place below the header of a geometry counted from the corner of
    // the step frame (Frame2), for a menu whose steps are drawn inside it.
    static QRect InFrame(const QRect& twips);
    // Stands every arrow in the gap between the buttons of the two steps it
    // links, clear of both, every arrow of the menu at one size at its
    // picture's proportions, the arrows of one link one after the other; an
    // arrow of kNoStep, or whose steps do not both show with a gap between
    // them, is hidden. An arrow drawn far from every gap keeps the place it
    // was drawn at. Each call works from the buttons as they stand and the
    // places the arrows were drawn at, so an arrow it hid comes back once its
    // steps stand apart; an arrow hidden otherwise (its step not in the
    // edition, or hidden by the menu) stays hidden. Called again whenever the
    // edition moves a button.
    void PlaceArrows();
    // The Command1 indexes of the two steps a shown arrow stands between;
    // none for an arrow hidden or left where it was drawn.
    std::optional<std::pair<int, int>> ArrowSteps(const QLabel* arrow) const;

protected:
    void Form_Load() override;
    void Form_Unload() override;
    // Edition-dependent captions and layout beyond the step table.
    virtual void ApplyEditionLayout() {}

private:
    void build();
    void runStep(const MenuStep& step);
    void applyFrameLayout(const MenuFrameLayout& layout);
    void placeTitle();
    // Each line of a caption stands centred, without the blanks it starts
    // or ends with; a caption wider than its button breaks at its blanks
    // onto as many lines as the button's width needs, as a command button
    // wraps it.
    void wrapCaptions();

    int stage_;
    bool dam_;
    QString title_;
    std::vector<MenuStep> steps_;
    MenuBehaviour behaviour_;
    QHash<int, QPushButton*> buttons_;
    QHash<QString, QLabel*> images_;
    // Each arrow's label, its own step, the step it links and where the
    // edition's table draws it.
    struct ArrowLink {
        QLabel* image;
        int step;
        int from;
        QRect drawn;                // twips
        bool hiddenByPlacement = false;
        std::optional<std::pair<int, int>> link;  // Command1 indexes, as last placed
    };
    std::vector<ArrowLink> arrows_;
    std::vector<QLabel*> values_;
    QFrame* frame_ = nullptr;
    QLabel* image1_ = nullptr;
};

}  // namespace fendle
