#pragma once
// Printed form layouts (".fed" files) and their rendering.
//
// A .fed file is UTF-8 text, one statement per line; "#" starts a comment
// line, tokens are separated by blanks, texts are enclosed in double quotes
// (a doubled quote inside stands for one). Lengths are millimetres from the
// top-left corner of the page.
//
//   FORM  "title"                     the form's name (informational)
//   PAGE  A4|A3 PORTRAIT|LANDSCAPE    paper
//   FONT  "family" size               default font and point size
//   TEXT  x y w h align size "text"   fixed text in a box (align L, C or R)
//   LINE  x1 y1 x2 y2 width           a ruled line (width in mm)
//   RECT  x y w h width               a ruled box
//   FIELD name x y w h align size     a named data field filled at print time
//
// A size of 0 takes the form's default. A field's text that is wider than its
// box is drawn smaller (down to 5 points), then cut.

#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace fendle::print {

struct FedItem {
    enum Kind { Text, Line, Rect, Field };
    Kind kind = Text;
    QRectF box;     // mm; for a line: (x1, y1) to (x2, y2) as topLeft/bottomRight
    QString text;   // fixed text, or the field name
    int align = 0;  // Qt::AlignLeft / AlignHCenter / AlignRight
    double size = 0;
    double width = 0.2;
};

struct FedForm {
    QString path;
    QString title;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString fontFamily = QStringLiteral("IPAGothic");
    double fontSize = 9;
    std::vector<FedItem> items;
    QHash<QString, int> fields;  // field name -> index in items

    const FedItem* field(const QString& name) const;
    QStringList fieldNames() const;
    // Page size in millimetres, oriented.
    QSizeF pageSizeMm() const;
};

// Reads a form file; false with a reason (file and line) when it cannot be read.
bool LoadFedForm(const QString& path, FedForm& form, QString* error);
bool ParseFedForm(const QString& text, FedForm& form, QString* error);

// Draws the form with the given field values on a painter whose device is one
// page of the form's size (full page, no margins).
void RenderFedPage(QPainter& painter, const FedForm& form, const QHash<QString, QString>& values);

}  // namespace fendle::print
