// The message boxes as the program shows them (no script answering): a box
// is as wide as its title, so that the title bar shows the title whole
// beside its icon and buttons, however short the box's text.

#include "platform/ui/MessageService.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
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
        test::OnModal<QMessageBox>([&](QMessageBox* box) {
            shownTitle = box->windowTitle();
            width = box->width();
            // What the title bar needs, measured by the style: the width its
            // title label loses to the icon and the buttons beside it (on a
            // bar of any width, here a very wide one), and the title's own
            // advance in the box's font made bold as title bars show it.
            QStyleOptionTitleBar bar;
            bar.initFrom(box);
            bar.text = c.title;
            bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                Qt::WindowCloseButtonHint;
            bar.subControls = QStyle::SC_All;
            bar.rect = QRect(0, 0, 4000, box->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, box));
            const QRect label = box->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, box);
            QFont bold = box->font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(c.title) + (bar.rect.width() - label.width());
            box->defaultButton()->click();
        });
        MessageService::show(c.text, c.style, c.title);
        EXPECT_EQ(shownTitle, c.title);
        EXPECT_GT(titleWidth, 0);
        EXPECT_GE(width, titleWidth);
    }
}
