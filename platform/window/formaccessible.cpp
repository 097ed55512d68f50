// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/formaccessible.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/window/formwindow.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace window {
namespace {

// The window: a frame whose children are the form's described controls, in the form's order.
class FormWindowAccessible final : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(FormWindow *w) : QAccessibleWidget(w, QAccessible::Window), m_window(*w) { }

    int childCount() const override { return static_cast<int>(m_window.proxies().size()); }

    // Inverse of indexOfChild: the index counts through the window's proxies, and one out of range
    // gives null. Qt caches the interface by its proxy, so asking again for the same index returns
    // the same one.
    QAccessibleInterface *child(int index) const override
    {
        const auto &proxies = m_window.proxies();
        if (index < 0 || index >= static_cast<int>(proxies.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(proxies[static_cast<std::size_t>(index)]);
    }

    // Children are matched by the proxy behind the interface, not by the interface's own address;
    // a null or foreign child gives -1.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto &proxies = m_window.proxies();
        for (std::size_t i = 0; i < proxies.size(); ++i) {
            if (child && child->object() == proxies[i]) return static_cast<int>(i);
        }
        return -1;
    }

    // The controls are no widgets, so Qt's own focus stays on the window; the focused child is the
    // proxy the window keeps itself, or null when there is none.
    QAccessibleInterface *focusChild() const override
    {
        ControlProxy *focus = m_window.accessibleFocus();
        return focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    }

    // The control that a press at the screen point would reach, if it is described.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const forms::Control *hit = m_window.form().controlAt(m_window.mapFromGlobal(QPoint(x, y)));
        for (ControlProxy *p : m_window.proxies()) {
            // When no control lies at the point, hit is null and equals no proxy's control, so the
            // loop falls through to null.
            if (&p->control() == hit) return QAccessible::queryAccessibleInterface(p);
        }
        return nullptr;
    }

private:
    FormWindow &m_window;
};

// One described control as a leaf below the window. It keeps no copy of the control's state: each
// query reads the control afresh, so an answer is as current as the control itself.
class ControlAccessible final : public QAccessibleObject,
                                public QAccessibleActionInterface,
                                public QAccessibleValueInterface {
public:
    explicit ControlAccessible(ControlProxy *proxy) : QAccessibleObject(proxy), m_proxy(*proxy) { }

    QWindow *window() const override { return m_proxy.formWindow().windowHandle(); }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(&m_proxy.formWindow());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QString::fromStdString(control().accessibleName());
        case QAccessible::Description: return QString::fromStdString(control().Accessible.Description);
        default: return {};
        }
    }

    QRect rect() const override
    {
        // The control's rectangle is in the window's coordinates; only its corner is moved. With
        // the window at (100, 50), a 30 by 40 control at (10, 20) is reported at (110, 70), still
        // 30 by 40.
        const QRect r = control().rect();
        return {m_proxy.formWindow().mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::Role role() const override
    {
        switch (control().Accessible.Role) {
        case forms::AccessibleRole::Button: return QAccessible::Button;
        case forms::AccessibleRole::Stepper: return QAccessible::SpinBox;
        case forms::AccessibleRole::Label: return QAccessible::StaticText;
        case forms::AccessibleRole::Link: return QAccessible::Link;
        case forms::AccessibleRole::None: break;
        }
        return QAccessible::NoRole;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !control().Visible;
        s.checkable = control().Accessible.CheckedWith != nullptr;
        s.checked = control().accessibleChecked();
        s.focusable = pressable();
        // The same two conditions under which paintEvent draws the focus ring, so what is
        // announced agrees with what is seen.
        s.focused = m_proxy.formWindow().accessibleFocus() == &m_proxy && m_proxy.formWindow().isActiveWindow();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The casts matter: the result is a void pointer, and each base interface sits at its own
        // offset within this object, so a plain this would point to the wrong one.
        if (t == QAccessible::ActionInterface && pressable()) return static_cast<QAccessibleActionInterface *>(this);
        if (t == QAccessible::ValueInterface && control().Accessible.Value) {
            return static_cast<QAccessibleValueInterface *>(this);
        }
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        // The press is only queued on the window's events, so this returns before the form has
        // acted on it; other action names are ignored.
        if (name == pressAction()) m_proxy.formWindow().activate(control());
    }

    // Calls Value unchecked, relying on interface_cast to offer the value interface only where
    // Value is set.
    QVariant currentValue() const override { return control().Accessible.Value(); }
    void setCurrentValue(const QVariant &) override { } // only a press changes it
    // Invalid variants here and below: no range or step is reported.
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    const forms::Control &control() const { return m_proxy.control(); }
    // The test moveFocus applies too, though that also passes over controls that are not visible.
    bool pressable() const { return forms::takesFocus(control().Accessible); }

    ControlProxy &m_proxy;
};

// Qt calls this for an object that has no interface yet and owns what it returns. The class name
// goes unused, since ControlProxy has no Q_OBJECT and would go by QObject; the casts tell the
// types apart, and null leaves other objects to Qt's other factories.
QAccessibleInterface *makeAccessible(const QString &, QObject *object)
{
    if (auto *proxy = dynamic_cast<ControlProxy *>(object)) return new ControlAccessible(proxy);
    if (auto *w = dynamic_cast<FormWindow *>(object)) return new FormWindowAccessible(w);
    return nullptr;
}

} // namespace

// The window is the QObject parent and deletes the proxy; the control is only referred to and must
// outlive its use here.
ControlProxy::ControlProxy(FormWindow &window, const forms::Control &control)
    : QObject(&window), m_window(window), m_control(control)
{ }

void installFormAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(makeAccessible);
}

} // namespace window
