#include "ui/forms/form_view.h"

#include "assets/assets.h"
#include "behaviour/colour_rule.h"
#include "ui/access/accessible_role.h"
#include "ui/access/announcer.h"
#include "ui/forms/colour_scheme.h"
#include "ui/forms/controls.h"
#include "ui/forms/fonts.h"
#include "ui/forms/picturebox.h"
#include "ui/forms/qt_text.h"
#include "ui/forms/twips.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <limits>

namespace quilovanta {

using behaviour::Colour;
using behaviour::ControlDesign;
using behaviour::ControlKind;
using behaviour::Property;

QColor colourOf(Colour colour) {
    if (colour == Colour::standard)
        return {};
    const behaviour::Rgb rgb = behaviour::rgbOf(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void setBoxBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour); // every colour group
    palette.setColor(QPalette::Text, Qt::black);
    widget->setPalette(palette);
}

int PasswordStarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const {
    if (hint == SH_LineEdit_PasswordCharacter)
        return QChar(u'*').unicode();
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

namespace {

QRect rectOf(const behaviour::Twips& place) {
    return rectFromTwips(place.left, place.top, place.width, place.height);
}

Qt::Alignment alignmentOf(behaviour::Alignment alignment) {
    return alignment == behaviour::Alignment::centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

QPixmap pictureOf(behaviour::Picture picture) {
    switch (picture) {
    case behaviour::Picture::start:
        return assets::startPicture();
    case behaviour::Picture::about:
        return assets::aboutPicture();
    case behaviour::Picture::none:
        break;
    }
    return {};
}

QLineEdit* makeTextBox(QWidget* parent, const ControlDesign& design, QStyle* passwordStyle) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromStdString(design.name));
    box->setGeometry(rectOf(design.place));
    box->setAlignment(design.alignment == behaviour::Alignment::centre ? Qt::AlignCenter
                                                                       : Qt::AlignLeft);
    box->setMaxLength(std::numeric_limits<int>::max()); // no length limit
    box->setText(toQt(design.text));
    if (design.password) {
        box->setEchoMode(QLineEdit::Password);
        box->setStyle(passwordStyle);
    }
    // A secret never travels over the accessibility bus, and a box whose name says its
    // value is read by its name. Before anything builds the box's accessible object.
    if (design.password || design.nameSaysValue)
        keepTextOffAccessibilityBus(box);
    return box;
}

// A solid line one pixel wide, in its fore colour.
QFrame* makeLine(QWidget* parent, const ControlDesign& design) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromStdString(design.name));
    line->setProperty("index", 1); // the only element of its control array
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(pixelsFromTwips(design.place.left), pixelsFromTwips(design.place.top),
                      pixelsFromTwips(design.place.width), 1);
    return line;
}

} // namespace

FormView::FormView(QWidget* window, QWidget* client, behaviour::Window& behaviour,
                   FixedTextColours& textColours, QMenuBar* menuBar)
    : window_(window), behaviour_(behaviour), textColours_(textColours) {
    const behaviour::WindowDesign& design = behaviour.design();
    window->setObjectName(QString::fromStdString(design.name));
    window->setWindowTitle(toQt(behaviour.caption()));
    window->setAccessibleDescription(toQt(design.accessibleDescription));
    window->setFont(msSansSerif(design.font.points, design.font.bold, design.font.underline));
    if (std::any_of(design.controls.begin(), design.controls.end(),
                    [](const ControlDesign& c) { return c.password; })) {
        // A child of the window made after the client area, so it outlives the boxes
        // that use it when the window is destroyed.
        passwordStyle_ = new PasswordStarStyle;
        passwordStyle_->setParent(window);
    }
    if (menuBar != nullptr)
        buildMenus(menuBar);
    widgets_.reserve(design.controls.size());
    for (int c = 0; c < behaviour.controlCount(); ++c) {
        const int parent = design.controls[c].parent;
        widgets_.push_back(makeControl(c, parent < 0 ? client : widgets_[parent]));
    }
    chainFocusOrder();
    connectInput();
    behaviour.setView(this);
}

FormView::~FormView() {
    behaviour_.setView(nullptr);
}

QAbstractButton* FormView::cancelButton() const {
    const auto& controls = behaviour_.design().controls;
    const auto at = std::find_if(controls.begin(), controls.end(),
                                 [](const ControlDesign& c) { return c.cancelButton; });
    return at == controls.end() ? nullptr
                                : qobject_cast<QAbstractButton*>(widgets_[at - controls.begin()]);
}

int FormView::controlOf(const QWidget* widget) const {
    const auto at = std::find(widgets_.begin(), widgets_.end(), widget);
    return at == widgets_.end() ? -1 : static_cast<int>(at - widgets_.begin());
}

// A control as its design and the behaviour's present state make it.
QWidget* FormView::makeControl(int control, QWidget* parent) {
    const ControlDesign& design = behaviour_.design().controls[control];
    const behaviour::ControlState& state = behaviour_.control(control);
    const QString name = QString::fromStdString(design.name);
    const QString description = toQt(state.accessibleDescription);
    QWidget* widget = nullptr;
    switch (design.kind) {
    case ControlKind::label: {
        QLabel* label = newLabel(parent, name, toQt(state.text), rectOf(design.place),
                                 alignmentOf(design.alignment), description);
        label->setWordWrap(design.wordWrap);
        widget = label;
        break;
    }
    case ControlKind::button: {
        auto* button = newButton(parent, name, toQt(state.text), rectOf(design.place), description);
        button->setDefault(design.defaultButton);
        widget = button;
        break;
    }
    case ControlKind::textBox:
        widget = makeTextBox(parent, design, passwordStyle_);
        widget->setAccessibleDescription(description);
        break;
    case ControlKind::frame:
        widget = new QGroupBox(toQt(state.text), parent);
        widget->setObjectName(name);
        widget->setGeometry(rectOf(design.place));
        widget->setAccessibleDescription(description);
        break;
    case ControlKind::pictureBox:
        widget = newPictureBox(parent, rectOf(design.place), pictureOf(design.picture),
                               toQt(state.accessibleName), description);
        break;
    case ControlKind::line:
        widget = makeLine(parent, design);
        widget->setAccessibleDescription(description);
        break;
    }
    if (!state.accessibleName.empty())
        widget->setAccessibleName(toQt(state.accessibleName));
    if (design.font)
        widget->setFont(
            msSansSerif(design.font->points, design.font->bold, design.font->underline));
    if (state.fore != Colour::standard) {
        if (design.kind == ControlKind::line)
            setForeColour(widget, colourOf(state.fore));
        else
            textColours_.set(widget, colourOf(state.fore));
    }
    if (state.back != Colour::standard)
        setBoxBackground(widget, colourOf(state.back));
    widget->setEnabled(state.enabled);
    if (!state.visible)
        widget->hide();
    return widget;
}

void FormView::buildMenus(QMenuBar* bar) {
    const auto& design = behaviour_.design().menus;
    std::vector<QMenu*> menus(design.size(), nullptr);
    menus_.assign(design.size(), nullptr);
    for (std::size_t m = 0; m < design.size(); ++m) {
        const behaviour::MenuDesign& item = design[m];
        const QString name = QString::fromStdString(item.name);
        const QString caption = toQt(item.caption);
        if (item.submenu) {
            QWidget* const parent =
                item.parent < 0 ? static_cast<QWidget*>(bar) : menus[item.parent];
            auto* menu = new QMenu(caption, parent);
            menu->setObjectName(name);
            if (item.parent < 0)
                bar->addMenu(menu);
            else
                menus[item.parent]->addMenu(menu);
            menus[m] = menu;
            menus_[m] = menu->menuAction();
        } else {
            QAction* action = menus[item.parent]->addAction(caption); // owned by the menu
            action->setObjectName(name);
            action->setCheckable(item.checkable);
            action->setChecked(behaviour_.menu(static_cast<int>(m)).checked);
            menus_[m] = action;
        }
    }
}

void FormView::chainFocusOrder() {
    const std::vector<int> order = behaviour_.focusOrder();
    for (std::size_t n = 1; n < order.size(); ++n)
        QWidget::setTabOrder(widgets_[order[n - 1]], widgets_[order[n]]);
}

void FormView::connectInput() {
    for (int c = 0; c < behaviour_.controlCount(); ++c) {
        QWidget* const widget = widgets_[c];
        if (auto* button = qobject_cast<QPushButton*>(widget))
            connect(button, &QPushButton::clicked, this, [this, c] { behaviour_.click(c); });
        // Every change of a box's text but the behaviour's own, which has raised its
        // Change event there already: what the player types, pastes or deletes, and what
        // assistive technology writes into the box for the player.
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            connect(box, &QLineEdit::textChanged, this, [this, c](const QString& text) {
                if (!applyingText_)
                    behaviour_.textEdited(c, textOf(text));
            });
    }
    for (std::size_t m = 0; m < menus_.size(); ++m) {
        if (behaviour_.design().menus[m].submenu)
            continue;
        const int menu = static_cast<int>(m);
        connect(menus_[m], &QAction::triggered, this, [this, menu] { behaviour_.choose(menu); });
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (const int c = controlOf(now); c >= 0)
            behaviour_.focusArrived(c);
    });
}

void FormView::captionChanged() {
    window_->setWindowTitle(toQt(behaviour_.caption()));
}

void FormView::controlChanged(int control, Property property) {
    QWidget* const widget = widgets_[control];
    const behaviour::ControlState& state = behaviour_.control(control);
    switch (property) {
    case Property::text:
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            applyingText_ = true;
            box->setText(toQt(state.text));
            applyingText_ = false;
        } else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(toQt(state.text));
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(toQt(state.text));
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            frame->setTitle(toQt(state.text));
        break;
    case Property::visible:
        widget->setVisible(state.visible);
        break;
    case Property::enabled:
        widget->setEnabled(state.enabled);
        break;
    case Property::back:
        setBoxBackground(widget, colourOf(state.back));
        break;
    case Property::accessibleName:
        widget->setAccessibleName(toQt(state.accessibleName));
        break;
    }
}

void FormView::menuChanged(int menu) {
    const behaviour::MenuState& state = behaviour_.menu(menu);
    QAction* const action = menus_[menu];
    action->setEnabled(state.enabled);
    if (action->isCheckable())
        action->setChecked(state.checked);
}

void FormView::focusMoved(int control) {
    widgets_[control]->setFocus();
}

void FormView::announce(const behaviour::Text& news) {
    if (announcer_ != nullptr)
        announcer_->announce(toQt(news));
}

void FormView::silence() {
    if (announcer_ != nullptr)
        announcer_->silence();
}

} // namespace quilovanta
