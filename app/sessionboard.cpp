// SPDX-FileCopyrightText: 2026 The Tavix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sessionboard.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusReply>
#include <QGuiApplication>
#include <QThread>

#include <chrono>

namespace app {
namespace {

// What a running board answers when it cannot come to the front: its window is gone, it ends.
constexpr char EndingError[] = "org.tavix.Tavix.Error.Ending";
// A launch that finds the name taken tries again this often when its owner went away or was
// ending meanwhile, with a pause between.
constexpr int ClaimAttempts = 5;
// The last attempt is not followed by a pause, so a launch sleeps at most 4 x 100 = 400 ms,
// besides the time its calls take.
constexpr unsigned long RetryPauseMs = 100;

// The argument types of a method, run together, are the signature handleMessage compares with:
// "as" and "a{sv}" of Open make "asa{sv}". The two places have to change together.
const QString Introspection = QStringLiteral(R"(  <interface name="org.freedesktop.Application">
    <method name="Activate">
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
    <method name="Open">
      <arg type="as" name="uris" direction="in"/>
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
    <method name="ActivateAction">
      <arg type="s" name="action_name" direction="in"/>
      <arg type="av" name="parameter" direction="in"/>
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
  </interface>
)");

// A missing key gives an invalid variant, which fails the type check just as a value of another
// type does; both count as no token.
QByteArray tokenUnder(const QVariantMap &data, const char *key)
{
    const QVariant value = data.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QString) return {};
    const QByteArray token = value.toString().toUtf8();
    return isActivationToken(token) ? token : QByteArray();
}

} // namespace

// Accepts visible ASCII without the space. A byte above 0x7f is refused whether char is signed (it
// is negative then, below 0x21) or unsigned (above 0x7e).
bool isActivationToken(QByteArrayView token)
{
    if (token.isEmpty() || token.size() > MaxTokenBytes) return false;
    for (const char c : token) {
        if (c < 0x21 || c > 0x7e) return false;
    }
    return true;
}

// The key of the other window system is the fallback, used when the preferred one is absent or its
// token is refused.
QByteArray launchToken(const QVariantMap &platformData, bool x11)
{
    const char *first = x11 ? "desktop-startup-id" : "activation-token";
    const char *second = x11 ? "activation-token" : "desktop-startup-id";
    QByteArray token = tokenUnder(platformData, first);
    return token.isEmpty() ? tokenUnder(platformData, second) : token;
}

// A refused token is left out rather than sent empty. The check also means fromLatin1 loses
// nothing, as an accepted token is plain ASCII.
QVariantMap launchPlatformData(const QByteArray &activationToken, const QByteArray &startupId)
{
    QVariantMap data;
    if (isActivationToken(activationToken))
        data.insert(QStringLiteral("activation-token"), QString::fromLatin1(activationToken));
    if (isActivationToken(startupId)) data.insert(QStringLiteral("desktop-startup-id"), QString::fromLatin1(startupId));
    return data;
}

// Gives the earliest time for the next raise, never one in the past. With an interval of 500 and a
// last raise at 1000, asking at 1200 gives 1500 and asking at 1600 gives 1600.
std::int64_t RaisePacer::dueAt(std::int64_t nowMs) const
{
    if (!m_last) return nowMs;
    return std::max(nowMs, *m_last + m_intervalMs);
}

// The object at AppPath: each call is checked whole (interface, member, signature) and answered
// here or by the board's raise.
class SessionBoard::Object final : public QDBusVirtualObject {
public:
    explicit Object(SessionBoard &board) : m_board(board) { }

    QString introspect(const QString &) const override { return Introspection; }

    // Returning false leaves the call to Qt. A call that names no interface is taken as meant for
    // this one, since D-Bus lets the caller omit it. The signature is compared before the
    // arguments are read, so the at(0) and at(1) used for a matching call exist.
    bool handleMessage(const QDBusMessage &call, const QDBusConnection &bus) override
    {
        // Qt answers Introspect (from introspect()) and Peer's calls itself.
        if (!call.interface().isEmpty() && call.interface() != QLatin1String(ApplicationInterface)) return false;
        const QString member = call.member();
        const QString signature = call.signature();
        if (member == QLatin1String("Activate") && signature == QLatin1String("a{sv}")) {
            m_board.activate(call);
        } else if (member == QLatin1String("Open") && signature == QLatin1String("asa{sv}")) {
            // The board opens no files (the desktop entry names no MIME types).
            bus.send(call.createErrorReply(QDBusError::NotSupported, QStringLiteral("Tavix opens no files")));
        } else if (member == QLatin1String("ActivateAction") && signature == QLatin1String("sava{sv}")) {
            const QString name = call.arguments().at(0).toString();
            const auto parameter = qdbus_cast<QVariantList>(call.arguments().at(1));
            // Checked before the action runs, so a call refused for its parameter has no effect.
            // Until serve has set m_action, a name is answered as unknown.
            if (!parameter.isEmpty()) {
                bus.send(call.createErrorReply(
                    QDBusError::InvalidArgs, QStringLiteral("The action “%1” takes no parameter").arg(name)));
            } else if (!m_board.m_action || !m_board.m_action(name)) {
                bus.send(
                    call.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("Unknown action “%1”").arg(name)));
            } else {
                bus.send(call.createReply());
            }
        } else {
            bus.send(call.createErrorReply(
                QDBusError::UnknownMethod, QStringLiteral("No method %1 (%2)").arg(member, signature)));
        }
        return true;
    }

private:
    SessionBoard &m_board;
};

std::int64_t SessionBoard::nowMs()
{
    using namespace std::chrono;
    // The steady clock does not jump when the system time is set, which would stretch or cut the
    // wait between raises.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

SessionBoard::SessionBoard(QDBusConnection connection, int answerTimeoutMs)
    : m_bus(std::move(connection)), m_answerTimeoutMs(answerTimeoutMs), m_object(std::make_unique<Object>(*this))
{
    m_raiseTimer.setSingleShot(true);
    // Qt's coarse timers may fire a little early, which would bring a raise before the time the
    // pacer gave.
    m_raiseTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_raiseTimer, &QTimer::timeout, [this] { raiseNow(); });
}

SessionBoard::~SessionBoard()
{
    // A launch waiting on this board hears that it ends, and the next one finds the name free.
    for (const QDBusMessage &call : m_held) {
        m_bus.send(call.createErrorReply(QLatin1String(EndingError), QStringLiteral("The board ends")));
    }
    // The name goes before the object, the reverse of claim, so a launch that still finds the name
    // also finds the object.
    if (m_named) m_bus.interface()->unregisterService(QLatin1String(AppId));
    if (m_exported) m_bus.unregisterObject(QLatin1String(AppPath));
}

SessionBoard::Claim SessionBoard::claim(const QVariantMap &platformData)
{
    if (!m_bus.isConnected()) {
        const QString why = m_bus.lastError().message();
        m_problem = why.isEmpty() ? QStringLiteral("no session bus") : QStringLiteral("no session bus (%1)").arg(why);
        return Claim::NoBus;
    }
    // The object first: a launch that finds the name finds the board behind it.
    if (!m_exported) m_exported = m_bus.registerVirtualObject(QLatin1String(AppPath), m_object.get());
    for (int attempt = 1;; ++attempt) {
        // Without queueing, a taken name is reported at once instead of this launch becoming the
        // next owner; without replacement, a later launch cannot take the name from a running
        // board.
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> named =
            m_bus.interface()->registerService(QLatin1String(AppId), QDBusConnectionInterface::DontQueueService,
                QDBusConnectionInterface::DontAllowReplacement);
        if (!named.isValid()) {
            m_problem = QStringLiteral("the session bus refused the name %1 (%2)")
                            .arg(QLatin1String(AppId), named.error().message());
            return Claim::NoAnswer;
        }
        if (named.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_named = true;
            // The platform name is known only once the application object exists, so claim has to
            // come after it. activate uses the result to choose between the two tokens.
            m_x11 = QGuiApplication::platformName() == QLatin1String("xcb");
            return Claim::Board;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(AppId), QLatin1String(AppPath),
            QLatin1String(ApplicationInterface), QStringLiteral("Activate"));
        call << platformData;
        call.setAutoStartService(false); // the name was just seen taken: start no board for it
        // Blocks this launch for up to m_answerTimeoutMs. The running board holds its reply until
        // its raise is done, so the timeout has to cover that wait too. A timeout is not one of
        // the errors below that lead to another attempt, and ends in NoAnswer.
        const QDBusMessage answer = m_bus.call(call, QDBus::Block, m_answerTimeoutMs);
        if (answer.type() == QDBusMessage::ReplyMessage) return Claim::Raised;
        // The owner ended since the name was asked for: the name may be free now.
        const bool gone = answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
            answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
            answer.errorName() == QLatin1String(EndingError);
        if (gone && attempt < ClaimAttempts) {
            QThread::msleep(RetryPauseMs);
            continue;
        }
        m_problem = QStringLiteral("%1 on the session bus did not answer as a running board does (%2)")
                        .arg(QLatin1String(AppId), answer.errorMessage());
        return Claim::NoAnswer;
    }
}

void SessionBoard::serve(std::function<bool(const QByteArray &)> raise, std::function<bool(const QString &)> action)
{
    m_raise = std::move(raise);
    m_action = std::move(action);
    // Activations that came after claim but before this call were only noted; one raise now
    // answers them. It goes through the timer, so it runs from the event loop and not inside
    // serve.
    if (m_asked && !m_raiseTimer.isActive()) m_raiseTimer.start(0);
}

void SessionBoard::activate(const QDBusMessage &call)
{
    const QByteArray token = launchToken(qdbus_cast<QVariantMap>(call.arguments().at(0)), m_x11);
    // The newest token wins, but a launch without one does not erase a token that came before it.
    if (!token.isEmpty()) m_token = token;
    m_asked = true;
    if (call.isReplyRequired()) {
        if (m_held.size() < MaxHeldCalls) {
            call.setDelayedReply(true);
            m_held.push_back(call);
        } else {
            m_bus.send(call.createReply()); // the raise already planned serves this call too
        }
    }
    // Without m_raise the request waits for serve, and this keeps raiseNow from calling an empty
    // function. A timer already running will answer this call too, so a burst of launches causes
    // one raise.
    if (!m_raise || m_raiseTimer.isActive()) return;
    const std::int64_t now = nowMs();
    m_raiseTimer.start(static_cast<int>(m_pacer.dueAt(now) - now));
}

void SessionBoard::raiseNow()
{
    // Noted before the raise, so the interval runs from its start and the time the raise takes
    // counts towards it.
    m_pacer.raised(nowMs());
    const bool raised = m_raise(m_token);
    m_token.clear();
    m_asked = false;
    for (const QDBusMessage &call : m_held) {
        // A failed raise is answered with the error that claim treats as an owner gone, so the
        // waiting launch tries for the name again.
        m_bus.send(raised ? call.createReply()
                          : call.createErrorReply(QLatin1String(EndingError), QStringLiteral("The board ends")));
    }
    m_held.clear();
}

} // namespace app
