/*
 * Edits a video's title and colour in one modal dialog. get_edits fills the dialog, runs it and
 * turns the fields into a pair of strings. The palette puts the preset circles and one custom
 * circle into an exclusive button group, so the checked circle is the selection and no separate
 * copy of the chosen colour is kept. The custom circle must stay last, because the palette reaches
 * it as the back of its list.
 */
#include "dialogs/rename_dialog.h"

#include "dialogs/input_dialogs.h"
#include "utils/qt_helpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesselo {

const std::array<QColor, 11> QColorPalette::PRESETS = {
    QColor(255, 255, 255), QColor(0, 0, 0),      QColor(87, 36, 194),  QColor(182, 41, 212),
    QColor(252, 18, 51),   QColor(251, 95, 44),  QColor(229, 158, 37), QColor(24, 168, 65),
    QColor(26, 169, 178),  QColor(24, 133, 226), QColor(13, 58, 153)};

QColorCircle::QColorCircle(std::optional<QColor> color, bool is_custom, QWidget *parent)
    : QRadioButton(parent)
    , m_color(color)
    , m_custom(is_custom)
{
    setFixedSize(36, 36);
    setCursor(Qt::PointingHandCursor);
}

void QColorCircle::set_color(const QColor &color)
{
    m_color = color;
    update();
}

// The whole 36 by 36 square takes clicks, not just the area where the style would place a radio
// button's indicator and text.
bool QColorCircle::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

// A preset takes the normal radio step. The custom circle asks for a colour first and becomes
// checked only once one is picked, so a cancel leaves the previous circle selected.
void QColorCircle::nextCheckState()
{
    if (!m_custom) {
        QRadioButton::nextCheckState();
        return;
    }
    const QColor picked = QColorDialog::getColor(
        m_color.value_or(Qt::white), this,
        translate("Dialog - Rename video - Select color", "Select color", "Header"));
    if (!picked.isValid())
        return; // cancelled: everything stays as it was
    set_color(picked);
    setChecked(true);
}

void QColorCircle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect());
    if (isChecked()) {
        QPen pen(Qt::black, 2, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
    }
    // White would be lost on a light background and a missing colour has nothing to fill, so both
    // get a grey outline. An inset of 5 with a pen 2 wide reaches 28 pixels across, the same as
    // the plain discs inset by 4.
    const bool ringed = !m_color || *m_color == QColor(Qt::white);
    if (ringed) {
        p.setPen(QPen(QColor(128, 128, 128), 2));
        p.setBrush(m_color ? QBrush(*m_color) : Qt::NoBrush);
        p.drawEllipse(r.adjusted(5, 5, -5, -5));
        if (!m_color) {
            QFont f = font();
            f.setPixelSize(20);
            p.setFont(f);
            p.drawText(r, Qt::AlignCenter, QStringLiteral("\u2026"));
        }
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(*m_color);
        p.drawEllipse(r.adjusted(4, 4, -4, -4));
    }
}

QColorPalette::QColorPalette(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setAutoFillBackground(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const QColor &c : PRESETS)
        m_circles.push_back(new QColorCircle(c, false, this));
    m_circles.push_back(new QColorCircle(std::nullopt, true, this));
    for (QColorCircle *c : m_circles) {
        m_group->addButton(c);
        row->addWidget(c);
    }
}

QColorCircle *QColorPalette::circle(int index) const
{
    // An index outside 0 to 11 throws; a negative one becomes a huge size_t and throws too.
    return m_circles.at(size_t(index));
}

void QColorPalette::set_color(const QColor &color)
{
    // (87, 36, 194) checks circle 2, while (1, 2, 3) matches no preset and is stored in the custom
    // circle.
    for (QColorCircle *c : m_circles)
        if (!c->is_custom() && c->color() == color) {
            c->setChecked(true);
            return;
        }
    m_circles.back()->set_color(color);
    m_circles.back()->setChecked(true);
}

QColor QColorPalette::color() const
{
    for (QColorCircle *c : m_circles)
        if (!c->is_custom() && c->isChecked())
            return *c->color();
    // Reached when the custom circle is checked or none is; white stands in while it has no
    // colour.
    return m_circles.back()->color().value_or(QColor(Qt::white));
}

QVideoRenameDialog::QVideoRenameDialog(QWidget *parent)
    : QDialog(parent)
    , m_title(new QLineEdit(this))
    , m_palette(new QColorPalette(this))
{
    auto *reset = new QPushButton(translate("Dialog - Rename video", "Reset"), this);
    // The original title is read at the click, so get_edits can set it after construction. The
    // colour is left alone.
    connect(reset, &QPushButton::clicked, this, [this] { m_title->setText(m_original_title); });
    auto *top = new QHBoxLayout;
    top->addWidget(m_title);
    top->addWidget(reset);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton *b : buttons->buttons())
        b->setIcon(QIcon());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_palette);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<std::pair<QString, QString>>
QVideoRenameDialog::get_edits(QWidget *parent, const QString &title, const QString &orig_title,
                              const QString &cur_title, const QColor &cur_color)
{
    QVideoRenameDialog dialog(parent);
    dialog.setWindowTitle(title);
    fit_title(&dialog);
    dialog.m_original_title = orig_title;
    dialog.m_title->setText(cur_title);
    dialog.m_palette->set_color(cur_color);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QString new_title = dialog.m_title->text().trimmed();
    // A title of only spaces counts as empty and falls back to cur_title, not to the original one.
    if (new_title.isEmpty())
        new_title = cur_title;
    // (87, 36, 194) becomes "#5724c2"; HexRgb leaves out alpha.
    return std::make_pair(new_title, dialog.m_palette->color().name(QColor::HexRgb).toLower());
}

} // namespace tesselo
