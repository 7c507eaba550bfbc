#pragma once
// The main window of both editions, one class: TovMain (river edition,
// seven survey-item boxes) and DamMain (dam-reservoir edition, eight boxes
// with plankton). It lists the projects of the ticked survey items and opens
// the group data menu, the project dialog, the identification-literature
// catalog, the master menu, the catalog menu and the system menu. Closing it
// (the exit button, the title-bar close while a child window keeps it
// disabled, quitting, the end of the session) first closes the windows still
// open, each after its own close question and while the databases are open;
// a window that stays open (No, Cancel) keeps the program running with every
// window as it was. The close is refused under a modal dialog and while a
// long run is under way. Then it stores the window state in AppConfig and
// shuts the program down.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

namespace fendle {

class SpreadGrid;

enum class Edition : int { River = 0, Dam = 1 };

// One listed project (keys in 32 bits).
struct ProjectListEntry {
    int32_t 業務コード = 0;
    QString 業務名;
    int32_t 河川コード = 0;  // river edition only
    int16_t 調査年度 = 0;
    int16_t 分野コード = 0;
    int16_t 種別コード = 0;
    QString ダムコード;  // dam edition only
    QString ダム名;      // dam edition only
};

// The listed projects, from element 1 (element 0 is never filled).
extern std::vector<ProjectListEntry> ProjectList;
inline std::vector<ProjectListEntry>& ProjectListCache() { return ProjectList; }
inline std::vector<ProjectListEntry>& GyomuListCache() { return ProjectList; }

// The row colour of a survey item.
QColor SurveyItemRowColor(int bunya, int syubetu);

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Edition edition, QWidget* parent = nullptr);
    ~MainWindow() override;

    Edition edition() const { return edition_; }
    bool isDam() const { return edition_ == Edition::Dam; }
    int boxCount() const { return isDam() ? 8 : 7; }

    // Controls, by their names.
    std::vector<QCheckBox*> Che_Bunya;
    SpreadGrid* SS1 = nullptr;
    std::array<QPushButton*, 7> Command1{};
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    std::array<QPushButton*, 3> Command2{};
    std::array<QLabel*, 4> Image3{};
    std::array<QLabel*, 4> Image4{};

    void RefreshProjectList();
    bool LoadMainProjectList(const QString& condition);
    bool LoadMainDamProjectList(const QString& condition);
    void LoadCurrentGyomu();
    void RestoreMainWindowState();
    void SaveMainWindowState();

    // The WHERE clause of the ticked boxes ("" when none is ticked).
    QString BuildCondition() const;

    // Closes the open child windows for the program's end (see above); false
    // when the program goes on.
    bool CloseOpenWindows();

    void Command1_Click(int index);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void Che_Bunya_Click(int index);
    void SS1_DblClick(int col, int row);
    void SelectRowByCode(int32_t gyomuCode);

    Edition edition_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool suppressBoxEvents_ = false;
};

// TovMain / DamMain as the edition of AppConfig.Systemflag chooses.
inline const char* MainWindowName(Edition e) { return e == Edition::Dam ? "DamMain" : "TovMain"; }

}  // namespace fendle
