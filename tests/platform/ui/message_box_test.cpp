// The message boxes as the program shows them (no script answering): a box
// is as wide as its title, so that the title bar shows the title whole
// beside its icon and buttons, however short the box's text.

#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace fendle;

TEST(MessageBoxes, ABoxIsAsWideAsItsTitle)
{
    struct Case {
        QString text;
        QString title;
        int style;
    };
    const Case cases[] = {
        // the settings program's box after a save
        {QStringLiteral("設定を保存しました。"), QStringLiteral("Fendle 環境設定"), vbInformation},
        // the header form's last question before a new project is stored
        {QStringLiteral("「OK」を押すと情報が確定します。"), QStringLiteral("【最終確認】※確定後の修正は出来ません。"), vbOKCancel | vbCritical},
        {QStringLiteral("OK"), QStringLiteral("エラーメッセージ"), vbCritical},
    };
    ASSERT_FALSE(MessageService::hasHandler());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        int width = 0, titleWidth = 0;
        QString shownTitle;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shownTitle = box->windowTitle();
            width = box->width();
            QFont bold = box->font();
            bold.setBold(true);
            // the title and, beside it, the title bar's icon and three
            // buttons, each about two lines of text wide
            titleWidth = QFontMetrics(bold).horizontalAdvance(c.title) + 8 * QFontMetrics(bold).height();
            box->defaultButton()->click();
        });
        MessageService::show(c.text, c.style, c.title);
        EXPECT_EQ(shownTitle, c.title);
        EXPECT_GE(width, titleWidth);
    }
}
