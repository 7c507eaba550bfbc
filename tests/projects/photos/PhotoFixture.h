/*
 * Puts the process-wide state behind the photo windows (configuration, open project, survey
 * context, form stack, master cache, tracking clock) into a known condition before a test and back
 * to defaults after it. A derived test opens a window by name, acts on it with simulated input,
 * and reads the outcome back as text through the row, count and stamp helpers. Because that state
 * is global, a test that needs another group or edition calls openProject before it opens the
 * window.
 */
#pragma once
// A fresh database set with one open project (code above 32767, so 16-bit
// keys would fail), the master cache, a data folder for the photo folders,
// the photo windows registered and a menu window as opener.

#include "support/GridTyping.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PhotoWindows.h"
#include "projects/PhotoSheet.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestText.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <memory>

namespace fendle::test {

inline constexpr int32_t kPhotoProject = 40001;

class PhotoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppConfig.Systemflag = 0;
        AppConfig.InpAssist = 0;
        dbs = std::make_unique<TestDatabases>();
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // therefore has to cope with a menu that was never created.
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        SetTrackingClockForTest([] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); });
        ASSERT_TRUE(LoadMasters());
        FormStack().reset();
        RegisterPhotoWindows();
        QDir().mkpath(data.file(QStringLiteral("data")));
        // The trailing slash is needed because photoFolder appends the survey number directly.
        AppConfig.DataPath = data.file(QStringLiteral("data")) + u'/';
        openProject(1);
        menu = std::make_unique<QWidget>();
        menu->setObjectName(QStringLiteral("Gyo_M_Genti"));
        menu->show();
    }
    // Windows go first, then the menu that opened them, then the globals, and the databases last,
    // so that a window being destroyed still finds its opener, settings and databases in place.
    void TearDown() override
    {
        SetPhotoFilePickerForTest({});
        SetSpeciesAssistProvider({});
        // Windows closed by the test may be waiting for deleteLater; sending those events now
        // destroys them before the leftovers are collected.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Guarded pointers, since deleting one window may also destroy another in the list; its
        // entry then reads null and delete does nothing.
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != menu.get() && qobject_cast<FormStackWindow*>(w)) left << w;
        for (const QPointer<QWidget>& w : left) delete w.data();
        menu.reset();
        FormStack().reset();
        ClearMasterCache();
        SetTrackingClockForTest({});
        CurrentGyomu = GyomuInfo();
        SurveyContext = SurveyContextRecord();
        AppConfig.Systemflag = 0;
        AppConfig.InpAssist = 0;
        AppConfig.DataPath.clear();
        dbs.reset();
    }

    // Replaces both records whole, so a field not set here, such as SurveyContext.調査項目名, is lost
    // and callers set it again afterwards.
    void openProject(int group, int kind = 1, bool dam = false)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        CurrentGyomu = GyomuInfo();
        CurrentGyomu.業務コード = kPhotoProject;
        CurrentGyomu.業務名 = QStringLiteral("石狩川水系河川水辺調査");
        CurrentGyomu.水系コード = 1;
        CurrentGyomu.調査年度 = 2026;
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        CurrentGyomu.種別コード = static_cast<int16_t>(kind);
        CurrentGyomu.調査管理番号 = QStringLiteral("R2026-01");
        SurveyContext = SurveyContextRecord();
        SurveyContext.業務コード = kPhotoProject;
        SurveyContext.分野コード = static_cast<int16_t>(group);
        SurveyContext.業務名 = CurrentGyomu.業務名;
        SurveyContext.調査年度 = 2026;
    }

    // Returns null when the window is not a W as well as when none was opened, so callers check
    // the result.
    template <class W> W* open(const QString& name)
    {
        FormStackWindow* w = OpenModelessWindow(name, menu.get(), name);
        QApplication::processEvents();
        return qobject_cast<W*>(w);
    }

    Database& in() { return dbs->input(); }
    long exec(const QString& sql, const SqlParams& params = {}) { return in().Execute(sql, params); }
    long count(const QString& table, const QString& where = QString(), const SqlParams& params = {})
    {
        const QString sql = QStringLiteral("SELECT Count(*) FROM [%1]").arg(table) +
                            (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
        return static_cast<long>(in().Scalar(sql, params).rawNumber());
    }
    // Flattens a record into one string, for example カワセミ|NULL|0, so a whole result can be
    // compared with a QStringList; the word NULL keeps a database Null apart from an empty text.
    QStringList rows(const QString& sql, const SqlParams& params = {})
    {
        QStringList out;
        auto rs = in().OpenRecordset(sql, kRsReadOnly, params);
        while (!rs->Eof()) {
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
    bool stamped(const QString& table) { return HasTableStamp(table, kPhotoProject); }

    // A small JPEG at path, coloured c (so two files differ).
    static QString makeJpeg(const QString& path, QColor c = Qt::darkGreen)
    {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(c);
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(img.save(path, "JPG")) << path.toStdString();
        return path;
    }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString photoFolder() const { return AppConfig.DataPath + CurrentGyomu.調査管理番号 + QStringLiteral("/Photo/"); }
    // The picker answers path (empty: cancel).
    void pickerAnswers(const QString& path)
    {
        // The callback keeps this fixture's address, so TearDown must clear it before the fixture
        // is gone.
        SetPhotoFilePickerForTest([path, this](QWidget*, const QString& title, const QString& folder, const QString& filter) {
            pickerTitle = title;
            pickerFolder = folder;
            pickerFilter = filter;
            return path;
        });
    }

    // Clears and types through key events, so the field's handlers run as they would for a user;
    // an empty t leaves the field cleared.
    void setText(QLineEdit* e, const QString& t)
    {
        e->activateWindow();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        if (!t.isEmpty()) TypeText(e, t);
        QApplication::processEvents();
    }

    void screenshot(QWidget* w, const QString& name)
    {
        // Grows the window to its size hint but never shrinks it below its present size.
        w->resize(w->sizeHint().expandedTo(w->size()));
        QApplication::processEvents();
        const QString path = tmp.file(name);
        ASSERT_TRUE(w->grab().save(path, "PNG"));
        KeepOutput(path, name);
    }

    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<QWidget> menu;
    ScriptedMessages boxes;
    TempFolder tmp;
    TempFolder data;
    QString pickerTitle, pickerFolder, pickerFilter;
};

}  // namespace fendle::test
