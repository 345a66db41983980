// SPDX-FileCopyrightText: 2026 アンキフダ developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A figure of a program that measures without the goals table: its value and
// its anchor, each from a source, reported beside its goal.
//
//   figures_of [--strict] ID [--scale=S] [--anchor-scale=A] --value SOURCE
//              [--anchor SOURCE]
//
// A SOURCE ends with a lone ";":
//   key KEY PROGRAM ARGS... ;     the number after KEY= in the program's output
//   gbench NAME PROGRAM ARGS... ; the median time in ns of the Google Benchmark
//                                 NAME, its repetitions run in random turns
//                                 with the program's other benchmarks
//   time PROGRAM ARGS... ;        the best wall time in ms of five runs; value
//                                 and anchor take turns in every round
//   number N ;                    N itself
// Output of the same PROGRAM ARGS is read once for both. The value and the
// anchor are multiplied by S (the anchor by A when given), for the unit of
// the table.

#include "BenchReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

constexpr int TimedRounds = 5;

struct Source
{
    QString kind;
    QString name; // KEY or NAME
    QStringList command;
};

std::optional<QByteArray> Run(const QStringList &command, const QStringList &extra = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(command.front(), command.mid(1) + extra);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

double TimedMs(const QStringList &command)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(command.front(), command.mid(1));
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The best wall time of the program's rounds, when every one ran.
std::optional<double> BestTimedMs(const QStringList &command)
{
    std::optional<double> best;
    for (int round = 0; round < TimedRounds; ++round) {
        const double ms = TimedMs(command);
        if (ms < 0)
            return std::nullopt;
        best = std::min(best.value_or(ms), ms);
    }
    return best;
}

// The medians of every benchmark of the program, in ns.
std::optional<QHash<QString, double>> BenchmarkMedians(const QStringList &command)
{
    const auto output = Run(command, {QStringLiteral("--benchmark_repetitions=20"),
                                      QStringLiteral("--benchmark_enable_random_interleaving=true"),
                                      QStringLiteral("--benchmark_min_time=0.1"),
                                      QStringLiteral("--benchmark_report_aggregates_only=true"),
                                      QStringLiteral("--benchmark_format=json")});
    if (!output)
        return std::nullopt;
    QHash<QString, double> medians;
    const QJsonArray runs =
        QJsonDocument::fromJson(*output).object().value(u"benchmarks").toArray();
    for (const QJsonValue &run : runs) {
        const QJsonObject r = run.toObject();
        if (r.value(u"error_occurred").toBool())
            std::fprintf(stderr, "figures_of: %s: %s\n", qPrintable(r.value(u"name").toString()),
                         qPrintable(r.value(u"error_message").toString()));
        if (r.value(u"aggregate_name").toString() != u"median")
            continue;
        const QString unit = r.value(u"time_unit").toString();
        const double scale = unit == u"us" ? 1e3 : unit == u"ms" ? 1e6 : unit == u"s" ? 1e9 : 1;
        medians.insert(r.value(u"run_name").toString(), r.value(u"real_time").toDouble() * scale);
    }
    return medians;
}

class Sources
{
public:
    std::optional<double> Value(const Source &source)
    {
        const QString key = source.command.join(QChar(0));
        if (source.kind == u"number")
            return source.name.toDouble();
        if (source.kind == u"key") {
            if (!m_outputs.contains(key)) {
                const auto output = Run(source.command);
                if (!output)
                    return std::nullopt;
                m_outputs.insert(key, QString::fromUtf8(*output));
            }
            const QRegularExpression pattern(
                QStringLiteral("\\b%1=([-0-9.e+]+)").arg(QRegularExpression::escape(source.name)));
            const QRegularExpressionMatch match = pattern.match(m_outputs.value(key));
            if (!match.hasMatch())
                return std::nullopt;
            return match.captured(1).toDouble();
        }
        if (source.kind == u"gbench") {
            if (!m_medians.contains(key)) {
                const auto medians = BenchmarkMedians(source.command);
                if (!medians)
                    return std::nullopt;
                m_medians.insert(key, *medians);
            }
            const QHash<QString, double> &medians = m_medians[key];
            if (!medians.contains(source.name))
                return std::nullopt;
            return medians.value(source.name);
        }
        return std::nullopt;
    }

private:
    QHash<QString, QString> m_outputs;
    QHash<QString, QHash<QString, double>> m_medians;
};

std::optional<Source> TakeSource(const QStringList &arguments, qsizetype &at)
{
    Source source;
    if (at >= arguments.size())
        return std::nullopt;
    source.kind = arguments.at(at++);
    if (source.kind == u"key" || source.kind == u"gbench" || source.kind == u"number") {
        if (at >= arguments.size())
            return std::nullopt;
        source.name = arguments.at(at++);
    } else if (source.kind != u"time") {
        return std::nullopt;
    }
    while (at < arguments.size() && arguments.at(at) != u";")
        source.command << arguments.at(at++);
    if (at >= arguments.size() || (source.kind != u"number" && source.command.isEmpty()))
        return std::nullopt;
    ++at;
    return source;
}

} // namespace

int main(int argc, char **argv)
{
    bench::Report report(argc, argv);
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: figures_of ID [--scale=S] --value SOURCE [--anchor SOURCE]\n");
        return 2;
    }
    const std::string id = arguments.at(1).toStdString();
    double scale = 1;
    std::optional<double> anchorScale;
    std::optional<Source> value, anchor;
    for (qsizetype at = 2; at < arguments.size();) {
        const QString option = arguments.at(at++);
        if (option.startsWith(u"--scale="))
            scale = option.section(u'=', 1).toDouble();
        else if (option.startsWith(u"--anchor-scale="))
            anchorScale = option.section(u'=', 1).toDouble();
        else if (option == u"--value")
            value = TakeSource(arguments, at);
        else if (option == u"--anchor")
            anchor = TakeSource(arguments, at);
        else
            value.reset(), at = arguments.size();
    }
    if (!value) {
        std::fprintf(stderr, "figures_of: %s: no value SOURCE that ends with \";\"\n", id.c_str());
        return 2;
    }

    std::optional<double> valueOf, anchorOf;
    if (value->kind == u"time") {
        // Alternated rounds, the best of each.
        double best = std::numeric_limits<double>::max();
        double bestAnchor = std::numeric_limits<double>::max();
        for (int round = 0; round < TimedRounds; ++round) {
            const double ms = TimedMs(value->command);
            if (ms < 0)
                break;
            best = std::min(best, ms);
            if (anchor && anchor->kind == u"time") {
                const double anchorMs = TimedMs(anchor->command);
                if (anchorMs < 0)
                    break;
                bestAnchor = std::min(bestAnchor, anchorMs);
            }
        }
        if (best != std::numeric_limits<double>::max())
            valueOf = best;
        if (bestAnchor != std::numeric_limits<double>::max())
            anchorOf = bestAnchor;
    }
    if (anchor && anchor->kind == u"time" && value->kind != u"time")
        anchorOf = BestTimedMs(anchor->command);
    Sources sources;
    if (!valueOf && value->kind != u"time")
        valueOf = sources.Value(*value);
    if (anchor && !anchorOf && anchor->kind != u"time")
        anchorOf = sources.Value(*anchor);
    if (!valueOf || (anchor && !anchorOf)) {
        report.Failed(id, "the program did not run or did not print the figure");
        return report.Finish();
    }
    report.Figure(id, *valueOf * scale,
                  anchorOf ? std::optional<double>(*anchorOf * anchorScale.value_or(scale))
                           : std::nullopt);
    return report.Finish();
}
