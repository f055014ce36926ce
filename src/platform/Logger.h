#pragma once

#include <QLoggingCategory>

/// A named logger that joins its arguments with blanks. Warnings and errors reach the standard error stream;
/// the other levels are switched on by name, for instance QT_LOGGING_RULES="BreloBook=true".
class Logger
{
public:
    explicit Logger(const char *name) : m_category(name, QtWarningMsg) {}

    bool isDebugEnabled() const { return m_category.isDebugEnabled(); }

    void debug(const auto &...values) const
    {
        if (m_category.isDebugEnabled())
            write(QMessageLogger().debug(m_category), values...);
    }
    void info(const auto &...values) const
    {
        if (m_category.isInfoEnabled())
            write(QMessageLogger().info(m_category), values...);
    }
    void warn(const auto &...values) const { write(QMessageLogger().warning(m_category), values...); }
    void error(const auto &...values) const { write(QMessageLogger().critical(m_category), values...); }

    /// The plain debug output, for classes without a logger of their own.
    static const Logger &plain()
    {
        static const Logger logger("Brelo");
        return logger;
    }

    /// A text as one line: a control character or a line separator that a page or a peer put into it stands
    /// as
    /// "\\u00XX", so that no text can end a line and forge the next.
    static QString asOneLine(const QString &text);

private:
    template <typename Value>
    static decltype(auto) loggable(const Value &value)
    {
        if constexpr (std::is_convertible_v<const Value &, QString>)
            return asOneLine(value);
        else
            return (value);
    }
    static void write(QDebug line, const auto &...values) { (line.noquote() << ... << loggable(values)); }

    QLoggingCategory m_category;
};
