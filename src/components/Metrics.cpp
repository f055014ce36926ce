/*
 * Passes the metrics to the QML singleton through a dynamic property of the engine, because the
 * engine calls create() itself.
 */
#include "components/Metrics.h"

void Metrics::provide(QQmlEngine &engine, const LayoutMetrics &metrics)
{
    engine.setProperty("layoutMetrics", QVariant::fromValue(metrics));
}

Metrics *Metrics::create(QQmlEngine *engine, QJSEngine *)
{
    return new Metrics(engine->property("layoutMetrics").value<LayoutMetrics>());
}
