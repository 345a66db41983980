#include "dialogs/FileConversion.h"

#include "settings/AsciiCase.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Read, converted and written between two turns of the event loop: a few
// milliseconds of work.
constexpr qsizetype PieceSize = 1024 * 1024;

} // namespace

std::optional<QString> FileConversion::OutputPathOf(const QString &input)
{
    const QString path = QDir::fromNativeSeparators(input);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    QString converted;
    if (EqualIgnoringAsciiCase(extension, u"akf"))
        converted = u"lzh"_s;
    else if (EqualIgnoringAsciiCase(extension, u"lzh"))
        converted = u"akf"_s;
    else
        return std::nullopt;
    return QDir::toNativeSeparators(path.left(slash + 1) + name.left(dot + 1) + converted);
}

FileConversion::FileConversion(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &FileConversion::Step);
}

FileConversion::~FileConversion() = default;

bool FileConversion::Start(const QString &input, const QString &output, const QByteArray &key)
{
    if (IsRunning() || key.isEmpty())
        return false;
    const QFileInfo inputFile(input);
    if (!inputFile.isFile() ||
        deck::SameFile(inputFile.filesystemFilePath(), QFileInfo(output).filesystemFilePath()))
        return false;

    m_input.setFileName(input);
    if (!m_input.open(QIODevice::ReadOnly))
        return false;
    m_output.emplace(output);
    if (!m_output->open(QIODevice::WriteOnly)) {
        m_output.reset();
        m_input.close();
        return false;
    }
    m_scrambler.emplace(std::string_view(key.constData(), static_cast<std::size_t>(key.size())));
    m_buffer.resize(PieceSize);
    m_done = 0;
    m_total = m_input.size();
    m_timer.start();
    return true;
}

void FileConversion::Cancel()
{
    if (IsRunning())
        Finish(Outcome::Cancelled);
}

void FileConversion::Step()
{
    const qint64 read = m_input.read(m_buffer.data(), PieceSize);
    if (read < 0) {
        Finish(Outcome::IoFailed);
        return;
    }
    if (read == 0) {
        Finish(Outcome::Done);
        return;
    }
    m_scrambler->Apply(m_buffer.data(), static_cast<std::size_t>(read));
    if (m_output->write(m_buffer.data(), read) != read) {
        Finish(Outcome::IoFailed);
        return;
    }
    m_done += read;
    Q_EMIT Progress(m_done, m_total);
}

void FileConversion::Finish(Outcome outcome)
{
    m_timer.stop();
    m_input.close();
    if (outcome == Outcome::Done && !m_output->commit())
        outcome = Outcome::IoFailed;
    // Without a commit the temporary file goes and the output stays as it was.
    m_output.reset();
    m_scrambler.reset();
    m_buffer = {};
    Q_EMIT Finished(outcome);
}
