#pragma once

#include "platform/ui/form.h"

#include <QPointer>

#include <concepts>
#include <memory>
#include <vector>

/// Owns the windows and data modules of the program, and runs it until the main form is closed.
/// There is one at a time, within the lifetime of a QApplication.
class TApplication
{
public:
    TApplication();
    ~TApplication();
    Q_DISABLE_COPY_MOVE(TApplication)

    /// Leaves it to the main form alone to end the program.
    void Initialize();

    /// Creates a T and, once that has succeeded, stores it in \a instance.
    /// The first form becomes the main form.
    template <typename T>
    void CreateForm(QPointer<T> &instance)
    {
        auto component = std::make_unique<T>();
        instance = component.get();
        m_components.push_back(std::move(component));
        if constexpr (std::derived_from<T, TForm>) {
            if (!m_mainForm)
                m_mainForm = instance;
        }
    }

    /// Shows the main form and returns the program's exit status.
    int Run();

private:
    std::vector<std::unique_ptr<QObject>> m_components;
    TForm *m_mainForm = nullptr;
};

extern TApplication *Application;
