// The scenarios' design curves on one scale: each scenario's curve fetched
// once per request, fetched again over the common span of its chart when
// the curves cover different spans, drawn onto another when it is the same
// curve, simulated curves only on request; read at one size for every
// curve with the pointer or the arrow keys.

import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { Api } from '../../state/app_store';
import { shown_line } from '../../state/project_model';
import type { ComputeRequest, DesignCurve, Scenario } from '../../records/records';
import { parse_command_error } from '../../bridge/errors';
import { curve_scale, is_probability } from '../../display/curve_geometry';
import { nice_ticks } from '../../display/ticks';
import { sentence_lower } from '../../display/value_text';
import { render_message } from '../../i18n/messages';
import { format_fixed, format_plain } from '../../i18n/numbers';
import { use_built_as_scrolled } from '../../ui/built_as_scrolled';
import { before_note } from '../calculate/sheet_items';
import { DASHES, type Series, answer_labels, chart_key, common_spans, drawn_onto, drawn_points, needs_span, value_at } from './curve_series';
import { use_render_soon } from './render_soon';
import { request_text } from './request_text';
import { is_simulated_result } from './scenario_rows';
import { ShownOf } from './shown_of';

type Entry = { kind: 'loading' } | { kind: 'done'; curve: DesignCurve } | { kind: 'error'; message: string } | { kind: 'skipped' };

function fetch_curve(api: Api, request: ComputeRequest, job: string, span?: { lo: number; hi: number }) {
  return api.designCurve(
    request.method_id,
    request.modifiers.map((m) => m.id),
    request.target,
    request.values,
    request.seed,
    request.simulation ?? null,
    job,
    undefined,
    undefined,
    span,
  );
}

// The curves of the scenarios' requests, kept for the life of the view.
// Each request is fetched once a round, however many scenarios ask for it:
// the copies of one scenario in a project of hundreds asked for the same
// curve hundreds of times, and each answer drew the view again.
function use_curves(api: Api, scenarios: readonly Scenario[], simulated: boolean) {
  const entries = useRef(new Map<string, Entry>());
  const spanned = useRef(new Map<string, DesignCurve>());
  const bump = use_render_soon();
  const with_method = scenarios.filter((s) => s.request.method_id !== '');
  const key = (s: Scenario) => request_text(s.request);
  const round = JSON.stringify([with_method.map((s) => [key(s), is_simulated_result(s.result)]), simulated]);
  useEffect(() => {
    const jobs: string[] = [];
    const asked = new Set<string>();
    for (const s of with_method) {
      const request = key(s);
      if (asked.has(request)) continue;
      asked.add(request);
      const known = entries.current.get(request);
      if (known && known.kind !== 'loading' && !(known.kind === 'skipped' && simulated)) continue;
      if (is_simulated_result(s.result) && !simulated) {
        entries.current.set(request, { kind: 'skipped' });
        continue;
      }
      entries.current.set(request, { kind: 'loading' });
      const job = crypto.randomUUID();
      jobs.push(job);
      fetch_curve(api, s.request, job).then(
        (curve) => {
          entries.current.set(request, { kind: 'done', curve });
          bump();
        },
        (error) => {
          const parsed = parse_command_error(error);
          if (parsed.kind !== 'cancelled') entries.current.set(request, { kind: 'error', message: parsed.message });
          bump();
        },
      );
    }
    bump();
    return () => {
      for (const job of jobs) api.cancelCompute(job).catch(() => {});
    };
  }, [round]);

  // Once nothing loads, the curves of a chart that cover different spans
  // are fetched again over their common span.
  const done = with_method
    .map((s) => ({ request: key(s), entry: entries.current.get(key(s)) }))
    .filter((x): x is { request: string; entry: { kind: 'done'; curve: DesignCurve } } => x.entry?.kind === 'done');
  const loading = with_method.some((s) => entries.current.get(key(s))?.kind === 'loading');
  const spans = loading ? new Map() : common_spans(done.map((d) => ({ request: d.request, curve: d.entry.curve })));
  const span_round = JSON.stringify([...spans]);
  useEffect(() => {
    if (loading) return;
    const jobs: string[] = [];
    const asked = new Set<string>();
    for (const s of with_method) {
      const request = key(s);
      const entry = entries.current.get(request);
      if (entry?.kind !== 'done') continue;
      const span = spans.get(chart_key(entry.curve));
      if (!span || !needs_span(entry.curve, span)) continue;
      const spanned_key = JSON.stringify([request, span.lo, span.hi]);
      if (spanned.current.has(spanned_key) || asked.has(spanned_key)) continue;
      asked.add(spanned_key);
      const job = crypto.randomUUID();
      jobs.push(job);
      fetch_curve(api, s.request, job, span).then(
        (curve) => {
          spanned.current.set(spanned_key, curve);
          bump();
        },
        () => {},
      );
    }
    return () => {
      for (const job of jobs) api.cancelCompute(job).catch(() => {});
    };
  }, [span_round, loading]);

  const curve_of = (s: Scenario): Entry | undefined => {
    const request = key(s);
    const entry = entries.current.get(request);
    if (entry?.kind !== 'done') return entry;
    const span = spans.get(chart_key(entry.curve));
    const wider = span ? spanned.current.get(JSON.stringify([request, span.lo, span.hi])) : undefined;
    return wider ? { kind: 'done', curve: wider } : entry;
  };
  return { curve_of, loading };
}

function chart_label(curve: DesignCurve): string {
  return render_message('scenarios.curves.chart', '{quantity} by {axis}', {
    quantity: before_note(curve.quantity_label),
    axis: before_note(curve.axis_label).toLowerCase(),
  });
}

// The scenarios the legend of a chart names at first.
const LEGEND_BATCH = 12;

const PLOT_W = 600;
const PLOT_H = 240;

function Chart({ series, onto }: { series: Series[]; onto: (number | null)[] }) {
  const [reading, setReading] = useState<number | null>(null);
  const svg = useRef<SVGSVGElement>(null);
  // Drawn again at every size read: the lines are made once for the curves.
  const lines = useMemo(() => series.map((_, i) => (onto[i] === null ? drawn_points(series, onto, i) : [])), [onto]);
  const all = lines.flat();
  const lo = Math.min(...all.map((p) => p.n), ...series.map((s) => s.curve.operating.n));
  const hi = Math.max(...all.map((p) => p.n), ...series.map((s) => s.curve.operating.n));
  const scale = curve_scale(lo, hi);
  const first = series[0].curve;
  const probability = is_probability(first.quantity);
  const top = probability
    ? 1
    : Math.max(
        Number.MIN_VALUE,
        1.06 * Math.max(...all.map((p) => p.value), ...series.map((s) => s.curve.operating.value), ...series.map((s) => s.curve.target_value ?? 0)),
      );
  const ticks = probability ? [0, 0.2, 0.4, 0.6, 0.8, 1] : nice_ticks(0, top, 5, false);
  const tick_text = (v: number) => (v === 0 ? '0' : probability ? format_fixed(v, 1) : format_plain(v));
  const margin = Math.max(40, 12 + 6.7 * Math.max(...ticks.map((t) => tick_text(t).length)));
  const width = margin + PLOT_W + 24;
  const whole = all.every((p) => Number.isInteger(p.n));
  const x = (n: number) => scale.position(n) * PLOT_W;
  const y = (v: number) => (1 - v / top) * PLOT_H;
  const value_text = (v: number) => (probability ? format_fixed(v, 3) : format_plain(Number(v.toPrecision(6))));
  const axis = before_note(first.axis_label).toLowerCase();
  const clamp = (n: number) => {
    const c = Math.min(hi, Math.max(lo, n));
    return whole ? Math.round(c) : c;
  };
  const targets = [...new Set(series.map((s) => s.curve.target_value).filter((t): t is number => t !== null))];
  const keys = (event: KeyboardEvent) => {
    const now = reading ?? series[0].curve.operating.n;
    const step = (event.shiftKey ? 10 : 1) / 60;
    let next: number | null = null;
    if (event.key === 'ArrowRight' || event.key === 'ArrowUp' || event.key === 'ArrowLeft' || event.key === 'ArrowDown') {
      const sign = event.key === 'ArrowRight' || event.key === 'ArrowUp' ? 1 : -1;
      next = clamp(scale.size(Math.min(1, Math.max(0, scale.position(now) + sign * step))));
      if (whole && next === now) next = clamp(now + sign);
    } else if (event.key === 'Home') next = lo;
    else if (event.key === 'End') next = hi;
    else if (event.key === 'Escape') {
      setReading(null);
      return;
    }
    if (next === null) return;
    event.preventDefault();
    setReading(next);
  };
  const move = (event: PointerEvent) => {
    const matrix = svg.current?.getScreenCTM();
    if (!matrix) return;
    const point = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
    if (point.x < 0 || point.x > PLOT_W || point.y < -14 || point.y > PLOT_H) return setReading(null);
    setReading(clamp(scale.size(point.x / PLOT_W)));
  };
  const values = reading === null ? [] : series.map((s, i) => ({ s, v: value_at(lines[onto[i] ?? i], reading, scale.position) }));
  const labels = answer_labels(
    series.map((s) => ({
      x: x(s.curve.operating.n),
      y: y(s.curve.operating.value),
      text: format_plain(s.curve.operating.n),
      rising: (s.curve.points.at(-1)?.value ?? 0) >= (s.curve.points[0]?.value ?? 0),
    })),
    { width: PLOT_W, height: PLOT_H },
  );
  return (
    <div class="relative">
      <svg
        ref={svg}
        viewBox={`${-margin} -14 ${width} 300`}
        class="mx-auto block w-full"
        style={{ maxWidth: `${(380 * width) / 300}px` }}
        role="img"
        tabIndex={0}
        aria-label={render_message('scenario-curves.chart', '{quantity} against {axis} for {count} scenarios: {designs}', {
          quantity: before_note(first.quantity_label),
          axis: first.axis_label,
          count: String(series.length),
          designs: series
            .map((s) =>
              render_message('scenario-curves.chart.design', '{name} at {size}, {value}', {
                name: s.name,
                size: format_plain(s.curve.operating.n),
                value: value_text(s.curve.operating.value),
              }),
            )
            .join('; '),
        })}
        data-testid="scenario-chart"
        data-lo={lo}
        data-hi={hi}
        onPointerMove={move}
        onPointerLeave={() => setReading(null)}
        onFocus={() => reading === null && setReading(series[0].curve.operating.n)}
        onBlur={() => setReading(null)}
        onKeyDown={keys}
      >
        {ticks
          .filter((t) => t > 0)
          .map((t) => (
            <line key={`g${t}`} x1={0} x2={PLOT_W} y1={y(t)} y2={y(t)} stroke="var(--color-grid)" />
          ))}
        {ticks.map((t) => (
          <text key={`t${t}`} x={-10} y={y(t) + 4} text-anchor="end" class="fill-muted font-mono text-[11px]">
            {tick_text(t)}
          </text>
        ))}
        <line x1={0} x2={PLOT_W} y1={PLOT_H} y2={PLOT_H} stroke="var(--color-line-strong)" />
        {scale.ticks(9).map((t) => (
          <text key={`s${t}`} x={x(t)} y={260} text-anchor="middle" class="fill-muted font-mono text-[11px]">
            {format_plain(whole ? Math.round(t) : t)}
          </text>
        ))}
        <text x={PLOT_W} y={282} text-anchor="end" class="fill-muted text-[11px]">
          {scale.log ? render_message('curve.axis.log', '{axis}, logarithmic scale', { axis }) : axis}
        </text>
        {targets.map((t) => {
          const owners = series.filter((s) => s.curve.target_value === t);
          const coloured = owners.length === 1 && !owners[0].primary;
          return (
            <line
              key={`target${t}`}
              x1={0}
              x2={PLOT_W}
              y1={y(t)}
              y2={y(t)}
              stroke={coloured ? owners[0].colour : 'var(--color-ink-soft)'}
              stroke-opacity={coloured ? 0.8 : 0.5}
              stroke-width="1.2"
              stroke-dasharray="5 4"
            />
          );
        })}
        {series.map((s, i) =>
          onto[i] === null ? (
            <path
              key={s.id}
              d={lines[i].map((p, k) => `${k === 0 ? 'M' : 'L'}${x(p.n).toFixed(1)} ${y(p.value).toFixed(1)}`).join('')}
              fill="none"
              stroke={s.colour}
              stroke-width="2.5"
              stroke-dasharray={DASHES[i % DASHES.length] || undefined}
              data-testid="scenario-curve"
              data-scenario={s.id}
            />
          ) : null,
        )}
        {reading !== null && (
          <g>
            <line x1={x(reading)} x2={x(reading)} y1={0} y2={PLOT_H} stroke="var(--color-ink)" stroke-opacity="0.3" />
            {values.map(({ s, v }, i) => (v !== null && onto[i] === null ? <circle key={s.id} cx={x(reading)} cy={y(v)} r={3.5} fill={s.colour} /> : null))}
          </g>
        )}
        {series.map((s) => (
          <circle key={`a${s.id}`} cx={x(s.curve.operating.n)} cy={y(s.curve.operating.value)} r={6} fill={s.colour} stroke="var(--color-panel)" stroke-width="2.5" />
        ))}
        {series.map((s, i) => {
          const label = labels[i];
          return label ? (
            <text key={`l${s.id}`} x={label.x} y={label.y} text-anchor={label.anchor} fill={s.colour} class="font-mono text-[11.5px] font-semibold" data-testid="scenario-answer-label">
              {format_plain(s.curve.operating.n)}
            </text>
          ) : null;
        })}
      </svg>
      <p aria-live="polite" class="sr-only">
        {reading === null
          ? render_message('scenario-curves.reading.hint', 'Focus the chart and use the arrow keys to read every curve at one size.')
          : render_message('scenario-curves.reading', '{axis} {size}: {values}', {
              axis,
              size: format_plain(reading),
              values: values
                .filter(({ v }) => v !== null)
                .map(({ s, v }) => `${s.name} ${value_text(v!)}`)
                .join('; '),
            })}
      </p>
      {reading !== null && (
        <div
          class="pointer-events-none absolute top-2 min-w-[170px] rounded-lg bg-raised p-2.5 text-[12px] shadow-popover"
          style={
            x(reading) / PLOT_W > 0.6
              ? { right: `${100 - ((margin + x(reading)) / width) * 100 + 1.5}%` }
              : { left: `${((margin + x(reading)) / width) * 100 + 1.5}%` }
          }
          data-testid="scenario-readout"
        >
          <p class="font-mono text-muted">{`${axis} ${format_plain(reading)}`}</p>
          {values.map(({ s, v }) =>
            v === null ? null : (
              <p key={s.id} class="flex items-center gap-1.5">
                <span class="h-2 w-2 rounded-full" style={{ background: s.colour }} />
                <span class="flex-1">{s.name}</span>
                <span class="font-mono">{value_text(v)}</span>
              </p>
            ),
          )}
        </div>
      )}
    </div>
  );
}

export function ScenarioCurves({ api, scenarios, colour_of }: { api: Api; scenarios: readonly Scenario[]; colour_of(index: number): string }) {
  const [simulated, setSimulated] = useState(false);
  const [chosen, setChosen] = useState<string | null>(null);
  const { curve_of, loading } = use_curves(api, scenarios, simulated);
  const series: Series[] = [];
  const failed: { name: string; message: string }[] = [];
  const skipped: string[] = [];
  const still: string[] = [];
  // Each name as a line shows it, in the legend, the readings and the notes.
  scenarios.forEach((s, i) => {
    const entry = curve_of(s);
    const name = shown_line(s.name);
    if (entry?.kind === 'done') series.push({ id: s.id, name, colour: colour_of(i), curve: entry.curve, primary: s.is_primary });
    else if (entry?.kind === 'error') failed.push({ name, message: entry.message });
    else if (entry?.kind === 'skipped') skipped.push(name);
    else if (entry?.kind === 'loading') still.push(name);
  });
  const charts = new Map<string, Series[]>();
  for (const s of series) {
    const key = chart_key(s.curve);
    const group = charts.get(key);
    if (group) group.push(s);
    else charts.set(key, [s]);
  }
  const primary = series.find((s) => s.primary);
  const shown = (chosen && charts.has(chosen) ? chosen : null) ?? (primary ? chart_key(primary.curve) : null) ?? [...charts.keys()][0] ?? null;
  const chart = shown ? charts.get(shown)! : null;
  const quantity = chart?.[0].curve.quantity;
  // A method that calls its power otherwise (a probability of correct
  // selection) is named as its results name it.
  const named = chart ? (scenarios.find((s) => s.id === chart[0].id)?.result?.power_label ?? null) : null;
  const named_lower = named === null ? null : sentence_lower(before_note(named));
  // A precision is named as its curves name it: the field its target was
  // entered in (a full width W, an upper bound on a rate), or a half-width.
  const precision_lower = quantity === 'half_width' ? sentence_lower(before_note(chart![0].curve.quantity_label)) : null;
  const title =
    precision_lower !== null
      ? render_message('scenarios.curves.title.named', 'Curves of {quantity}, on one scale', { quantity: precision_lower })
      : quantity === 'assurance'
        ? render_message('scenarios.curves.title.assurance', 'Assurance curves, on one scale')
        : named !== null
          ? render_message('scenarios.curves.title.named', 'Curves of {quantity}, on one scale', { quantity: named_lower! })
          : render_message('scenarios.curves.title.power', 'Power curves, on one scale');
  // Which curves are drawn onto others, found again only when the chart's
  // curves change.
  const onto = useMemo(() => (chart ? drawn_onto(chart) : []), chart?.map((s) => s.curve) ?? []);
  // The legend, and the note of the curves that others keep, name the first
  // scenarios of a chart, and more on request.
  const legend = use_built_as_scrolled<HTMLLIElement>(chart?.length ?? 0, LEGEND_BATCH);
  const listed = chart?.slice(0, legend.shown) ?? [];
  const shared = chart
    ? listed
        .map((s, i) => {
          const j = onto[i];
          if (j === null) return null;
          const other = chart[j];
          const target_moves = s.curve.target_value !== null && other.curve.target_value !== null && s.curve.target_value !== other.curve.target_value;
          if (other.primary) {
            return target_moves
              ? render_message('scenarios.curves.shared.primary.target', '{name} keeps the primary curve: only its target moves.', { name: s.name })
              : render_message('scenarios.curves.shared.primary', '{name} keeps the primary curve.', { name: s.name });
          }
          return target_moves
            ? render_message('scenarios.curves.shared.target', "{name} keeps {other}'s curve: only its target moves.", { name: s.name, other: other.name })
            : render_message('scenarios.curves.shared', "{name} keeps {other}'s curve.", { name: s.name, other: other.name });
        })
        .filter((t): t is string => t !== null)
        .join(' ')
    : '';
  return (
    <section aria-label={title} class="flex flex-col gap-3" data-testid="scenario-curves">
      <header class="flex flex-wrap items-start gap-3">
        <div class="min-w-0 flex-1">
          <h2 class="text-[15px] font-semibold">{title}</h2>
          <p class="text-[12.5px] text-muted" data-testid="scenario-curves-note">
            {shared ||
              (chart
                ? render_message('scenarios.curves.from-engine', "{chart}, each scenario's curve from the engine.", { chart: chart_label(chart[0].curve) })
                : render_message('scenarios.curves.from-engine-any', "Each scenario's curve from the engine."))}
          </p>
        </div>
        {chart && (
          <ul class="flex flex-wrap items-center gap-3 text-[12px]">
            {listed.map((s, i) => (
              <li
                key={s.id}
                class="flex items-center gap-1.5"
                title={
                  (is_probability(s.curve.quantity)
                    ? named_lower !== null
                      ? render_message('scenario-curves.legend.named', '{name}: {size} · {quantity} {value}', {
                          name: s.name,
                          size: format_plain(s.curve.operating.n),
                          quantity: named_lower,
                          value: format_fixed(s.curve.operating.value, 3),
                        })
                      : render_message('scenario-curves.legend.power', '{name}: {size} · power {value}', {
                          name: s.name,
                          size: format_plain(s.curve.operating.n),
                          value: format_fixed(s.curve.operating.value, 3),
                        })
                    : render_message('scenario-curves.legend.named', '{name}: {size} · {quantity} {value}', {
                        name: s.name,
                        size: format_plain(s.curve.operating.n),
                        quantity: precision_lower ?? '',
                        value: format_plain(s.curve.operating.value),
                      })) +
                  (s.curve.simulation
                    ? ' — ' +
                      render_message(
                        'scenario-curves.legend.simulated',
                        "simulated: each point of the curve at {replications} replications (seed {seed}); the number is the result's",
                        { replications: String(s.curve.simulation.replications_per_point), seed: String(s.curve.simulation.seed) },
                      )
                    : '')
                }
              >
                {onto[i] !== null ? (
                  <span class="h-2 w-2 rounded-full" style={{ background: s.colour }} />
                ) : (
                  <svg width="18" height="4" aria-hidden="true">
                    <line x1="0" x2="18" y1="2" y2="2" stroke={s.colour} stroke-width="3" stroke-dasharray={DASHES[i % DASHES.length] || undefined} />
                  </svg>
                )}
                {s.name}
              </li>
            ))}
            {legend.shown < chart.length && (
              <li class="flex items-center gap-2 text-muted" data-testid="scenario-legend-more">
                <ShownOf shown={legend.shown} total={chart.length} onMore={legend.more} />
              </li>
            )}
          </ul>
        )}
      </header>
      {charts.size > 1 && (
        <div class="seg self-start" role="radiogroup" aria-label={render_message('scenarios.curves.switch', 'Chart')}>
          {[...charts].map(([key, group]) => (
            <button key={key} type="button" role="radio" class="seg-item px-3" aria-checked={key === shown} onClick={() => setChosen(key)}>
              {chart_label(group[0].curve)}
            </button>
          ))}
        </div>
      )}
      {chart ? (
        <Chart series={chart} onto={onto} />
      ) : (
        <p class="text-[13px] text-muted">
          {loading ? render_message('scenarios.curves.drawing', 'Drawing the curves…') : render_message('scenarios.curves.none', 'No curve to draw.')}
        </p>
      )}
      <div class="flex flex-col gap-0.5 text-[12px] text-muted">
        {chart && still.length > 0 && <p>{render_message('scenarios.curves.still-drawing', 'Still drawing: {names}.', { names: still.join(', ') })}</p>}
        {[...charts].map(([key, group]) =>
          key === shown ? null : (
            <p key={key}>
              {render_message('scenarios.curves.elsewhere', 'On the {chart} chart: {names}.', {
                chart: chart_label(group[0].curve).toLowerCase(),
                names: group.map((s) => s.name).join(', '),
              })}{' '}
              <button type="button" class="font-medium text-brand-700 hover:underline" onClick={() => setChosen(key)}>
                {render_message('scenarios.curves.show-it', 'Show it')}
              </button>
            </p>
          ),
        )}
        {failed.map((f) => (
          <p key={f.name}>
            {render_message('scenarios.curves.no-curve', '{name} has no curve: {reason}', { name: f.name, reason: f.message })}
          </p>
        ))}
        {skipped.length > 0 && (
          <p>
            {render_message(
              'scenarios.curves.not-drawn',
              'Not drawn: {names}, simulated — every point of a simulated curve is a fresh simulation.',
              { names: skipped.join(', ') },
            )}{' '}
            <button type="button" class="font-medium text-brand-700 hover:underline" onClick={() => setSimulated(true)}>
              {skipped.length === 1
                ? render_message('scenarios.curves.draw-it', 'Draw it too')
                : render_message('scenarios.curves.draw-them', 'Draw them too')}
            </button>
          </p>
        )}
      </div>
    </section>
  );
}

