#pragma once
// The four stage menus of the fish survey (初期データ設定, 事前調査様式,
// 現地調査結果入力 in both editions, 結果とりまとめ). Every menu is one
// table of steps: button index, captions by edition, gating tag, arrow
// images, the window it opens and where it sits (twips, as the menus were
// drawn). The shared base builds the buttons and arrows from the table,
// loads in a fixed order (pictures, caption, edition layout, header, gating,
// stack) and closes in a fixed order (stack, main-menu gating, notices).

#include "foundation/FormStack.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QFrame;

namespace fendle {

// An arrow image of a step: control array ("Image2", "Image3", "Image4"),
// index, gating tag (empty: none).
struct FishMenuArrow {
    QString array;
    int index = 0;
    QString tag;
    QRect twips;  // left, top, width, height
};

struct FishMenuStep {
    int index = 0;              // Command1(index)
    QString caption;            // river edition
    QString damCaption;         // dam edition (empty: as river)
    QString tag;                // gating tag ("Exit" on exit buttons)
    QString target;             // window opened (empty: the exit button)
    QString damTarget;          // dam edition (empty: as river)
    bool river = true;          // shown in the river edition
    bool dam = true;            // shown in the dam edition
    QRect twips;                // river edition geometry
    QRect damTwips;             // dam edition geometry (null: as river)
    std::vector<FishMenuArrow> arrows;
};

class FishStageMenu : public FormStackWindow {
    Q_OBJECT
public:
    // stage 1-4; the dam flag comes from System/Systemflag at construction.
    FishStageMenu(int stage, const QString& formName, const QString& designCaption, const QString& title,
                  std::vector<FishMenuStep> steps, QWidget* parent = nullptr);

    QPushButton* Command1(int index) const { return buttons_.value(index); }
    QLabel* Image(const QString& array, int index) const { return images_.value(array + QString::number(index)); }
    QLabel* Label(int index) const;  // header value labels 0-4
    bool IsDam() const { return dam_; }
    int Stage() const { return stage_; }
    const std::vector<FishMenuStep>& Steps() const { return steps_; }
    // The twips geometry a control was placed at (for the layout rules).
    static QRect TwipsOf(const QWidget* w);
    QFrame* ButtonFrame() const { return frame_; }
    QLabel* TitleImage() const { return image1_; }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    // Edition-dependent captions and layout beyond the step table.
    virtual void ApplyEditionLayout() {}

private:
    void build();
    void runStep(const FishMenuStep& step);
    static void place(QWidget* w, const QRect& twips);

    int stage_;
    bool dam_;
    QString title_;
    std::vector<FishMenuStep> steps_;
    QHash<int, QPushButton*> buttons_;
    QHash<QString, QLabel*> images_;
    std::vector<QLabel*> values_;
    QFrame* frame_ = nullptr;
    QLabel* image1_ = nullptr;
};

// Stage 1: initial data.
class Gyo_M_Keikaku : public FishStageMenu {
    Q_OBJECT
public:
    explicit Gyo_M_Keikaku(QWidget* parent = nullptr);

protected:
    void ApplyEditionLayout() override;
};

// Stage 2: prior-survey sheets.
class Gyo_M_BKikitori : public FishStageMenu {
    Q_OBJECT
public:
    explicit Gyo_M_BKikitori(QWidget* parent = nullptr);
};

// Stage 3, both editions: object name Gyo_M_Genti (river) or Gyo_M_Genti2 (dam).
class Gyo_M_Genti : public FishStageMenu {
    Q_OBJECT
public:
    explicit Gyo_M_Genti(QWidget* parent = nullptr);
};

// Stage 4: results summary.
class Gyo_M_Seiri : public FishStageMenu {
    Q_OBJECT
public:
    explicit Gyo_M_Seiri(QWidget* parent = nullptr);
};

// A window of the fish chain not built yet: follows the child-window protocol
// and says so in its body.
class FishPendingWindow : public FormStackWindow {
    Q_OBJECT
public:
    FishPendingWindow(const QString& formName, const QString& caption, QWidget* parent = nullptr);
    QString Message() const { return message_; }

private:
    QString message_;
};

// The windows the fish menus open that are still to come.
const QStringList& FishPendingWindowNames();
// Each with the caption its window shows.
const std::vector<std::pair<QString, QString>>& FishPendingWindowCaptions();

// Registers the fish menus, the district and period forms, and the pending
// windows (names another part registered already are left as they are).
void RegisterFishWindows();

}  // namespace fendle
