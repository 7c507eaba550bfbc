#pragma once
// The pre-survey sheets' tests: a fish project with two target rivers, an
// opener standing in for the pre-survey menu, and typing helpers.

#include "support/GridTyping.h"
#include "entry/fish/FishFixture.h"
#include "foundation/GeoLists.h"
#include "platform/ui/SpreadGrid.h"

#include <QLabel>
#include <QPushButton>

namespace fendle::test {

class PresurveyFixture : public FishFixture {
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        SurveyContext.MenuStage = kStagePre;
        RiverList.assign(1, RiverEntry());
        for (const auto& [index, name] : std::vector<std::pair<int, QString>>{{810101, QStringLiteral("石狩川")}, {810102, QStringLiteral("空知川")}}) {
            RiverEntry e;
            e.河川Index = index;
            e.水系コード = QStringLiteral("1");
            e.河川名 = name;
            RiverList.push_back(e);
        }
        int order = 0;
        for (int code : {810101, 810102})
            exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード) VALUES (?, 1, ?, ?)"),
                 {Value(kProject), Value(++order), Value(code)});
        opener = new QWidget;
        opener->setObjectName(QStringLiteral("Gyo_M_BKikitori"));
        opener->show();
    }
    void TearDown() override
    {
        // A grid's pop-up menu is a top-level widget of its own that goes with
        // its form: delete the forms here, so the fixture's sweep never meets it.
        QList<QPointer<FormStackWindow>> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FormStackWindow*>(w)) forms << f;
        for (const QPointer<FormStackWindow>& f : forms)
            if (f) {
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f.data();
            }
        FishFixture::TearDown();
        delete opener.data();
    }
    template <class W> W* open(const QString& name, const QString& caption)
    {
        auto* f = qobject_cast<W*>(OpenModelessWindow(name, opener, caption));
        EXPECT_NE(f, nullptr);
        if (f) { EXPECT_TRUE(fendle::test::WaitExposed(f)); }
        QApplication::processEvents();
        return f;
    }
    long rowCount(const QString& table) { return count(QStringLiteral("SELECT Count(*) FROM ") + table); }

    QPointer<QWidget> opener;
};

}  // namespace fendle::test
