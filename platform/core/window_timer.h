#pragma once
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

// A window timer: fires its handler every interval while enabled. Enabling a running timer
// leaves it running as it was; changing the interval of a running timer restarts its period.
class WindowTimer {
public:
    virtual ~WindowTimer() = default;

    virtual void setEnabled(bool enabled) = 0;
    virtual bool enabled() const = 0;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;

    void setOnTimer(std::function<void()> handler) { fOnTimer = std::move(handler); }
    // The timer's one word of user data: the object its handler serves.
    void *tag = nullptr;

protected:
    void fire()
    {
        if (fOnTimer)
            fOnTimer();
    }

private:
    std::function<void()> fOnTimer;
};

// The real timer, on the event loop of the thread that owns it.
class QtWindowTimer final : public WindowTimer {
public:
    QtWindowTimer();

    void setEnabled(bool enabled) override;
    bool enabled() const override { return fTimer.isActive(); }
    void setInterval(int ms) override;
    int interval() const override { return fTimer.interval(); }

private:
    QTimer fTimer;
};

// A timer that only a test drives: tick() fires it when enabled.
class ManualWindowTimer final : public WindowTimer {
public:
    void setEnabled(bool enabled) override { fEnabled = enabled; }
    bool enabled() const override { return fEnabled; }
    void setInterval(int ms) override { fInterval = ms; }
    int interval() const override { return fInterval; }

    // Fires once if enabled; returns whether it fired.
    bool tick()
    {
        if (!fEnabled)
            return false;
        fire();
        return true;
    }

private:
    bool fEnabled = false;
    int fInterval = 1000;
};
