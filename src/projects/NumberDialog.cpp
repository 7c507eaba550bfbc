/*
 * Asks for the number of a new district, round or spot and checks it against the numbers that
 * exist. Caller and dialog share the one object behind AddData(): the caller fills the mode and
 * lists before the dialog is built, since the constructor reads them, and takes the numbers from
 * AddDataNewNos once AddDataOk is set. The mode picks one of four frames and stays fixed for the
 * dialog's life. Lists start at element 1, so a combo position p stands for list element p + 1;
 * mode 3 instead keeps its single district in element 0.
 */
#include "projects/NumberDialog.h"

#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/MasterCache.h"
#include "platform/ui/FieldEdits.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fendle {

// Call this before filling the lists: they are cut back to element 0, so entries can then be
// appended from element 1. In mode 3 the caller fills element 0 itself.
void AddDataState::Reset(int mode)
{
    AddDataMode = mode;
    AddDataTikuNos.assign(1, 0);
    AddDataTikuKaiList.assign(1, AddDataDistrict());
    AddDataKaiKasyoList.assign(1, AddDataDistrict());
    AddDataOk = false;
    AddDataNewNos = {0, 0, 0};
}

AddDataState& AddData()
{
    // Built on the first call and kept until the program ends, so the result outlives the dialog
    // that wrote it.
    static AddDataState state;
    return state;
}

namespace {
NumberEdit* numberField(QWidget* parent, const QString& name)
{
    auto* e = new NumberEdit(parent);
    e->setObjectName(name);
    e->SetFormat(QStringLiteral("###0"));
    // The field lets 0 through; Add has its own test for numbers below 1.
    e->SetRange(0, 9999);
    return e;
}
template <class T> bool contains(const std::vector<T>& list, T n)
{
    // The size test comes first because begin() + 1 is not valid on an empty vector. Element 0 is
    // skipped, so its filler value is not taken for an existing number.
    return list.size() > 1 && std::find(list.begin() + 1, list.end(), n) != list.end();
}
}  // namespace

All_AddData::All_AddData(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("All_AddData"));
    setWindowTitle(QStringLiteral("地区、回、箇所追加"));
    setModal(true);
    auto* top = new QVBoxLayout(this);
    auto label = [this](const QString& t) { return new QLabel(t, this); };
    // The four frames start hidden and the one for the mode is shown further down. Widgets of the
    // other frames exist too, so code can address them by index without a test for null; Combo1[0]
    // is the exception and stays null.
    for (int m = 0; m < 4; ++m) {
        Frame1[m] = new QFrame(this);
        Frame1[m]->setObjectName(QStringLiteral("Frame1_%1").arg(m));
        Frame1[m]->hide();
        top->addWidget(Frame1[m]);
    }
    Combo1[1] = new QComboBox(Frame1[1]);
    Combo1[2] = new QComboBox(Frame1[2]);
    Combo2 = new QComboBox(Frame1[2]);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    for (int m = 0; m < 4; ++m) imNumber1[m] = numberField(Frame1[m], QStringLiteral("imNumber1_%1").arg(m));
    imNumber2 = numberField(Frame1[3], QStringLiteral("imNumber2"));
    for (int i : {1, 2}) Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    {
        auto* g = new QGridLayout(Frame1[0]);
        g->addWidget(label(QStringLiteral("調査地区")), 0, 0);
        g->addWidget(imNumber1[0], 0, 1);
    }
    {
        auto* g = new QGridLayout(Frame1[1]);
        g->addWidget(label(QStringLiteral("調査地区")), 0, 0);
        g->addWidget(Combo1[1], 0, 1);
        g->addWidget(label(QStringLiteral("調査回")), 1, 0);
        g->addWidget(imNumber1[1], 1, 1);
    }
    {
        auto* g = new QGridLayout(Frame1[2]);
        g->addWidget(label(QStringLiteral("調査地区")), 0, 0);
        g->addWidget(Combo1[2], 0, 1);
        g->addWidget(label(QStringLiteral("調査回")), 1, 0);
        g->addWidget(Combo2, 1, 1);
        g->addWidget(label(QStringLiteral("調査箇所")), 2, 0);
        g->addWidget(imNumber1[2], 2, 1);
    }
    {
        auto* g = new QGridLayout(Frame1[3]);
        g->addWidget(label(QStringLiteral("調査回")), 0, 0);
        g->addWidget(imNumber2, 0, 1);
        g->addWidget(label(QStringLiteral("調査箇所")), 1, 0);
        g->addWidget(imNumber1[3], 1, 1);
    }
    auto* buttons = new QHBoxLayout;
    Command1[0] = new QPushButton(QStringLiteral("追加"), this);
    Command1[1] = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (int i = 0; i < 2; ++i) {
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // Without this the dialog could answer Enter by clicking a button, besides what
        // eventFilter does with the key.
        Command1[i]->setAutoDefault(false);
        Command1[i]->setDefault(false);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);
    connect(Command1[0], &QPushButton::clicked, this, [this] { Add(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { reject(); });
    connect(Combo1[2], &QComboBox::currentIndexChanged, this, [this] { fillRounds(); });

    // opening
    AddDataState& s = AddData();
    // Cleared at opening, so closing or cancelling leaves false whatever an earlier run stored.
    s.AddDataOk = false;
    // The mode indexes the captions, frames and number boxes below, so it is held to 0 to 3.
    mode_ = std::clamp(s.AddDataMode, 0, 3);
    static const QString captions[4] = {QStringLiteral("調査地区追加"), QStringLiteral("調査回追加"), QStringLiteral("調査箇所追加"),
                                        QStringLiteral("調査回、箇所追加")};
    setWindowTitle(captions[mode_]);
    if (mode_ == 1 || mode_ == 2) {
        const auto& list = mode_ == 1 ? s.AddDataTikuKaiList : s.AddDataKaiKasyoList;
        QComboBox* c = Combo1[mode_];
        // Adding the first item to an empty combo selects it and would run fillRounds while the
        // list is still being built. The block lasts to the end of this branch, which is why
        // fillRounds is called explicitly for mode 2.
        const QSignalBlocker block(c);
        for (size_t i = 1; i < list.size(); ++i) c->addItem(list[i].表示, static_cast<int>(list[i].調査地区));
        // With no district to choose from, the combo, the number box and the add button are
        // switched off together.
        setUsable(mode_, c->count() > 0);
        if (c->count() > 0) c->setCurrentIndex(0);
        if (mode_ == 2) fillRounds();
    }
    Frame1[mode_]->show();
    // The cursor waits in the box of the first number to type (the district
    // and round lists start on their first entry); Enter there adds it.
    QWidget* first = mode_ == 3 ? static_cast<QWidget*>(imNumber2) : imNumber1[mode_];
    if (first->isEnabled()) first->setFocus();
    for (QWidget* w : QList<QWidget*>{imNumber1[0], imNumber1[1], imNumber1[2], imNumber1[3], imNumber2, Combo1[1], Combo1[2], Combo2})
        w->installEventFilter(this);
    resize(213, 162);  // 3195 x 2430 twips
}

void All_AddData::setUsable(int mode, bool on)
{
    if (mode == 1) Combo1[1]->setEnabled(on);
    if (mode == 2) Combo1[2]->setEnabled(on);
    imNumber1[mode]->setEnabled(on);
    Command1[0]->setEnabled(on);
}

QString SeasonCaption(int32_t seasonCode)
{
    const auto& seasons = MasterCacheLists.季節マスタ;
    for (size_t i = 1; i < seasons.size(); ++i)
        if (seasons[i].Code == seasonCode) return seasons[i].Name;
    return QString();
}

QString RoundCaption(int32_t round, int32_t seasonCode)
{
    const QString season = SeasonCaption(seasonCode);
    return season.isEmpty() ? QString::number(round) : season + QStringLiteral("[") + QString::number(round) + QStringLiteral("]");
}

// Rebuilds the round list for the district selected in Combo1[2]. Each item carries its round
// number as data, because its text may also hold the season and Add needs the plain number.
void All_AddData::fillRounds()
{
    Combo2->clear();
    const AddDataState& s = AddData();
    const int district = Combo1[2]->currentData().toInt();
    for (size_t i = 1; i < s.AddDataKaiKasyoList.size(); ++i) {
        const AddDataDistrict& d = s.AddDataKaiKasyoList[i];
        if (d.調査地区 != district) continue;
        // Every round of the district, by its season and number.
        for (size_t k = 1; k < d.回.size(); ++k)
            Combo2->addItem(RoundCaption(d.回[k].調査回, d.回[k].季節コード), static_cast<int>(d.回[k].調査回));
        break;
    }
    // A spot needs a round to belong to, so a district without rounds switches off the number box
    // and the add button.
    const bool any = Combo2->count() > 0;
    Combo2->setEnabled(any);
    imNumber1[2]->setEnabled(any);
    Command1[0]->setEnabled(any);
    if (any) Combo2->setCurrentIndex(0);
}

// Enter in the mode's own number box adds, and in the other watched boxes it moves the focus on.
// In mode 3 it therefore goes on from the round box and adds from the spot box. Shift+Enter is
// left to Qt.
bool All_AddData::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ShiftModifier)) {
            if (o == imNumber1[mode_])
                Add();  // runs 追加 once; a refusal leaves no pending request behind
            else
                MoveFocusNext(this);
            // The key ends here; passed on, it would reach the box and the dialog as well.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Collects the numbers already taken for the mode, then compares the typed one with them.
// AddDataNewNos is written before the checks are done, so its content counts only when AddDataOk
// is set. A refusal returns without accept(), which keeps the dialog open for another try.
void All_AddData::Add()
{
    AddDataState& s = AddData();
    std::vector<int32_t> existing(1, 0);
    switch (mode_) {
    case 0:
        existing = s.AddDataTikuNos;
        break;
    case 1: {
        const int pos = Combo1[1]->currentIndex();
        if (pos < 0 || static_cast<size_t>(pos) + 1 >= s.AddDataTikuKaiList.size()) return;
        const AddDataDistrict& d = s.AddDataTikuKaiList[static_cast<size_t>(pos) + 1];
        existing = d.調査回;
        s.AddDataNewNos[0] = d.調査地区;
        break;
    }
    case 2: {
        const int pos = Combo1[2]->currentIndex();
        if (pos < 0 || static_cast<size_t>(pos) + 1 >= s.AddDataKaiKasyoList.size() || Combo2->currentIndex() < 0) return;
        const AddDataDistrict& d = s.AddDataKaiKasyoList[static_cast<size_t>(pos) + 1];
        const int round = Combo2->currentData().toInt();
        // Finds the chosen round by number and takes its spots, since the same spot number may
        // occur in another round.
        for (size_t k = 1; k < d.回.size(); ++k)
            if (d.回[k].調査回 == round) {
                existing = d.回[k].箇所番号;
                break;
            }
        s.AddDataNewNos[0] = d.調査地区;
        s.AddDataNewNos[1] = round;
        break;
    }
    case 3: {
        const Value rv = imNumber2->GetValue();
        const int32_t round = rv.isNull() ? 0 : static_cast<int32_t>(rv.rawNumber());
        // Mode 3 has no district combo, so the rounds come from element 0 and the district in the
        // result is 0.
        const AddDataDistrict* d = s.AddDataKaiKasyoList.empty() ? nullptr : &s.AddDataKaiKasyoList[0];
        const AddDataRound* found = nullptr;
        if (d)
            for (size_t k = 1; k < d->回.size(); ++k)
                if (d->回[k].調査回 == round) found = &d->回[k];
        const Value sv = imNumber1[3]->GetValue();
        const int32_t spot = sv.isNull() ? 0 : static_cast<int32_t>(sv.rawNumber());
        if (!found) {
            s.AddDataNewNos = {0, round, spot};
            s.AddDataOk = true;
            accept();
            return;
        }
        existing = found->箇所番号;
        s.AddDataNewNos[0] = 0;
        s.AddDataNewNos[1] = round;
        break;
    }
    }
    const Value v = imNumber1[mode_]->GetValue();
    const int32_t n = v.isNull() ? 0 : static_cast<int32_t>(v.rawNumber());
    // Modes 0, 1 and 2 fill the slot of their own number, and mode 3 puts its spot into slot 2
    // like mode 2.
    s.AddDataNewNos[mode_ == 3 ? 2 : mode_] = n;
    if (n < 1) {
        ShowErrorMessage(QStringLiteral("[1]以上の値を入力してください。"), vbCritical);
        return;
    }
    // With 1, 2 and 3 in the list, typing 2 is refused and typing 4 or 9 is accepted; gaps are
    // allowed.
    if (contains(existing, n)) {
        static const QString kinds[4] = {QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("調査箇所"),
                                         QStringLiteral("調査箇所")};
        ShowErrorMessage(QStringLiteral("既に") + kinds[mode_] + QString::number(n) + QStringLiteral("は存在します。"), vbCritical);
        return;
    }
    s.AddDataOk = true;
    accept();
}

bool RunAddDataDialog(QWidget* owner)
{
    // The constructor already reads AddData(), so the state has to be complete at this point.
    All_AddData dialog(owner);
    dialog.exec();
    return AddData().AddDataOk;
}

}  // namespace fendle
