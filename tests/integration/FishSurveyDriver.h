#pragma once
// Drives the program as a new user does: the main window, the project
// dialog and header form, the group data menu, the stage menus and the
// windows they open. Windows are found by name once a button opened them;
// modal dialogs are answered from a timer while they run.

#include "support/GridTyping.h"
#include "entry/fish/FishMenus.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/InputAssist.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/MenuWindows.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/GeoWindows.h"
#include "projects/ProjectDialog.h"
#include "projects/PhotoWindows.h"
#include "projects/PlanningWindows.h"
#include "projects/ProjectRecord.h"
#include "species/CatalogWindows.h"
#include "species/NameCheckWindow.h"
#include "species/ImportantWindows.h"
#include "support/ModalDriver.h"
#include "support/SampleDriver.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace fendle::test {

inline void ChooseText(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    Q_EMIT box->activated(i);
}

// The program's side of the driver, on whatever database set the test made
// (AppConfig points at it and the handles are open): the fresh set of
// FishSurveyDriver, or a copy of the sample survey.
class FishDriverBase : public ::testing::Test {
protected:
    // Starts the program's state as the main program does on start-up, with
    // `dataFolder` (ending in "/") as the data folder.
    void startProgram(const QString& dataFolder)
    {
        SetAppPath(prog.path());
        AppConfig.DataPath = dataFolder;
        AppConfig.BCode = QString();
        FormStack().reset();
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        RegisterProgramWindows();
    }
    void TearDown() override
    {
        DeleteProgramWindows(true);
        ClearMasterCache();
        RiverList.clear();
        SetAppPath(QString());
        AppConfig = SystemConfig{};
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
    }

    // The window a button just opened, by its registered name.
    template <class W = FormStackWindow>
    W* window(const QString& name)
    {
        QApplication::processEvents();
        auto* w = qobject_cast<W*>(FindOpenForm(name));
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    template <class W = FormStackWindow>
    W* click(QPushButton* button, const QString& opens)
    {
        EXPECT_TRUE(button->isEnabled()) << opens.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        return window<W>(opens);
    }
    void closeWindow(QWidget* w)
    {
        w->close();
        QApplication::processEvents();
    }

    // Picks entry `index` of a combo cell as the list of the cell does.
    static void chooseCell(SpreadGrid* g, int col, int row, int index) { ChooseCell(g, col, row, index); }
    static void typeBox(QWidget* box, const QString& text) { TypeBox(box, text); }

    Database& in() { return *AppDb.InputDb; }
    // The rows of a query as texts joined by "|".
    QStringList rows(const QString& sql, const SqlParams& params = {})
    {
        QStringList out;
        auto rs = in().OpenRecordset(sql, kRsReadOnly, params);
        while (rs && !rs->Eof()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                cells << (v.isNull() ? QStringLiteral("NULL") : rs->Fields(i).Str());
            }
            out << cells.join(u'|');
            rs->MoveNext();
        }
        return out;
    }
    long number(const QString& sql, const SqlParams& params = {}) { return vb::CLng(in().Scalar(sql, params)); }

    void shot(QWidget* w, const QString& name)
    {
        QApplication::processEvents();
        const QString path = prog.file(name);
        w->grab().save(path);
        KeepOutput(path, name);
    }

    TempFolder prog;
    TempFolder data;
};

// The driver on a fresh database set of the shipped rows.
class FishSurveyDriver : public FishDriverBase {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        startProgram(data.path() + u'/');
    }

    TestDatabases db;
};

}  // namespace fendle::test
