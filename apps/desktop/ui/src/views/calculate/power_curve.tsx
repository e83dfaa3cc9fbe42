// The design curve under the figures: the power (or half-width, or
// assurance) along the size axis with the answer marked on it, drawn by
// hand as SVG. It reads point by point with the pointer or the keyboard;
// its target line can be dragged to change the target power, its answer
// dragged along it to read another size and solve for the power there; a
// band shows how it moves while one input spans a range.

import { useEffect, useRef, useState } from 'preact/hooks';
import type { DesignCurve, PowerWords } from '../../records/records';
import {
  PLOT,
  VIEW,
  curve_frame,
  curve_path,
  curve_scale,
  dragged_target,
  ease_out_cubic,
  is_probability,
  nearest_index,
  readout_box,
  resampled,
  sampled_path,
  value_ticks,
  value_top,
} from '../../display/curve_geometry';
import { sentence_lower } from '../../display/value_text';
import { type Lang, current_language } from '../../i18n/language';
import { render_message, render_message_in } from '../../i18n/messages';
import { format_count, format_fixed, format_plain, localise_number } from '../../i18n/numbers';
import type { Band } from '../../state/grid_requests';
import { prefers_reduced_motion } from '../../ui/motion';
import { before_note } from './sheet_items';

export interface PowerCurveProps {
  curve: DesignCurve;
  // The language the curve's own words were written in: the texts built
  // around them (its heading, its description, its axis) take it too, so
  // that none reads in two languages.
  language: Lang;
  // The method's own name for its power, when it has one.
  power_words: PowerWords | null;
  band: Band | null;
  onRemoveBand(): void;
  // Given when the target line may be dragged, and when the answer may be
  // dragged to another size.
  onTarget?: (target: number) => void;
  onSolveAt?: (size: number) => void;
}

const ANIMATION_MS = 240;
const ANIMATION_LIMIT_MS = 600;

// The drawn path: when the curve changes shape, the old and new curves are
// blended over 240 ms, then the exact path is drawn (at the latest after
// 600 ms); at once with reduced motion or when nothing moves visibly.
function use_animated_path(exact: string, xy: readonly (readonly [number, number])[]): string {
  const [drawn, setDrawn] = useState(exact);
  const samples = useRef<number[] | null>(null);
  const points = useRef(xy);
  points.current = xy;
  useEffect(() => {
    const next = resampled(points.current);
    const from = samples.current;
    samples.current = next;
    if (from === null || prefers_reduced_motion() || from.every((y, i) => Math.abs(y - next[i]) < 0.5)) {
      setDrawn(exact);
      return;
    }
    const start = performance.now();
    let frame = requestAnimationFrame(function step(now) {
      const s = Math.min(1, (now - start) / ANIMATION_MS);
      if (s >= 1) {
        setDrawn(exact);
        return;
      }
      const eased = ease_out_cubic(s);
      const blend = from.map((y, i) => y + (next[i] - y) * eased);
      samples.current = blend;
      setDrawn(sampled_path(blend));
      frame = requestAnimationFrame(step);
    });
    const limit = setTimeout(() => {
      cancelAnimationFrame(frame);
      samples.current = next;
      setDrawn(exact);
    }, ANIMATION_LIMIT_MS);
    return () => {
      cancelAnimationFrame(frame);
      clearTimeout(limit);
      samples.current = next;
    };
  }, [exact]);
  return drawn;
}

// A probability with three decimals and no trailing zeros: 0.8, 0.85.
function trimmed(value: number): string {
  return format_fixed(value, 3).replace(/([.,]\d*?)0+$/, '$1').replace(/[.,]$/, '');
}

// The point of the view under a pointer event.
function view_point(svg: SVGSVGElement, event: PointerEvent): { x: number; y: number } {
  const matrix = svg.getScreenCTM();
  if (!matrix) return { x: 0, y: 0 };
  const point = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
  return { x: point.x, y: point.y };
}

export function PowerCurve({ curve, language, power_words, band, onRemoveBand, onTarget, onSolveAt }: PowerCurveProps) {
  const svg = useRef<SVGSVGElement>(null);
  const [dragged, setDragged] = useState<number | null>(null);
  const [dragging_target, setDraggingTarget] = useState(false);
  const [dragging_answer, setDraggingAnswer] = useState(false);
  const [hovered, setHovered] = useState<number | null>(null);
  const [pinned, setPinned] = useState<number | null>(null);

  // A new curve forgets the pinned point; a new target the dragged line.
  useEffect(() => setPinned(null), [curve]);
  useEffect(() => {
    if (!dragging_target) setDragged(null);
  }, [curve.target_value]);

  const points = curve.points;
  const probability = is_probability(curve.quantity);
  const lo = points[0]?.n ?? curve.operating.n;
  const hi = points.at(-1)?.n ?? curve.operating.n;
  const scale = curve_scale(lo, hi);
  const target = dragged ?? curve.target_value;
  const top = value_top(curve.quantity, points, curve.operating, target, band?.points);
  const frame = curve_frame(scale, top);
  const xs = points.map((p) => frame.x(p.n));
  const xy = points.map((p) => [frame.x(p.n), frame.y(p.value)] as const);
  const drawn = use_animated_path(curve_path(points, frame), xy);

  // The method's own name of its power names a power curve, not a curve of
  // the assurance over the prior.
  const named = curve.quantity === 'power' ? power_words : null;
  const quantity = named ? named.label : before_note(curve.quantity_label);
  const axis = sentence_lower(before_note(curve.axis_label));
  const value_text = (v: number, lang?: Lang) => (probability ? format_fixed(v, 3, lang) : format_plain(v, lang));
  const read_index = hovered ?? pinned;
  const read = read_index === null ? curve.operating : points[read_index];
  const target_draggable = probability && target !== null && onTarget !== undefined;

  const move_reading = (event: PointerEvent) => {
    if (dragging_target || !svg.current || points.length === 0) return;
    setHovered(nearest_index(xs, view_point(svg.current, event).x));
  };

  const start_target_drag = (event: PointerEvent) => {
    (event.currentTarget as Element).setPointerCapture(event.pointerId);
    setDraggingTarget(true);
    setHovered(null);
  };
  const move_target = (event: PointerEvent) => {
    if (!dragging_target || !svg.current) return;
    const next = dragged_target(view_point(svg.current, event).y);
    if (next !== target) {
      setDragged(next);
      onTarget?.(next);
    }
  };
  const end_target_drag = () => {
    setDraggingTarget(false);
    if (dragged !== null && dragged === curve.target_value) setDragged(null);
  };

  const start_answer_drag = (event: PointerEvent) => {
    event.stopPropagation();
    (event.currentTarget as Element).setPointerCapture(event.pointerId);
    setDraggingAnswer(true);
  };
  const end_answer_drag = () => {
    setDraggingAnswer(false);
    if (hovered !== null && Math.round(points[hovered].n) !== Math.round(curve.operating.n)) setPinned(hovered);
    setHovered(null);
  };

  const keys = (event: KeyboardEvent) => {
    if (points.length === 0) return;
    const start = read_index ?? Math.max(0, points.findIndex((p) => p.n >= curve.operating.n));
    let next: number | null = null;
    if (event.key === 'ArrowRight' || event.key === 'ArrowUp') next = Math.min(points.length - 1, start + 1);
    else if (event.key === 'ArrowLeft' || event.key === 'ArrowDown') next = Math.max(0, start - 1);
    else if (event.key === 'Home') next = 0;
    else if (event.key === 'End') next = points.length - 1;
    else if (event.key === 'Escape') {
      setHovered(null);
      setPinned(null);
      event.preventDefault();
      return;
    }
    if (next === null) return;
    event.preventDefault();
    setHovered(next);
  };

  const first_line = `${format_plain(read.n)} ${axis}`;
  const second_line = `${sentence_lower(quantity)} ${value_text(read.value)}`;
  const box = readout_box(frame.x(read.n), frame.y(read.value), first_line, second_line);
  const crowds_target = (tick: number) =>
    target !== null && Math.abs(tick - target) < (probability ? 0.02 : 0.03 * top);
  const band_path =
    band && band.points.length > 1
      ? [
          ...band.points.map((p, i) => `${i === 0 ? 'M' : 'L'}${frame.x(p.n).toFixed(1)} ${frame.y(p.hi).toFixed(1)}`),
          ...[...band.points].reverse().map((p) => `L${frame.x(p.n).toFixed(1)} ${frame.y(p.lo).toFixed(1)}`),
          'Z',
        ].join('')
      : null;
  const simulation = curve.simulation;
  const read_hint = render_message('curve.hint.read', 'hover or use ← → to read the curve');
  const target_hint =
    target === null
      ? render_message('curve.hint', 'Hover or use ← → to read')
      : (curve.quantity === 'assurance'
          ? render_message('curve.target.assurance', 'Dashed line marks {percent}% assurance', { percent: format_fixed(target * 100, 0) })
          : probability
            ? named && language === current_language()
              ? render_message('curve.target.named', 'Dashed line marks {percent}% for {quantity}', {
                  percent: format_fixed(target * 100, 0),
                  quantity: named.phrase,
                })
              : render_message('curve.target.power', 'Dashed line marks {percent}% power', { percent: format_fixed(target * 100, 0) })
            : render_message('curve.target.requested', 'Dashed line marks the requested {value}', { value: format_plain(target) })) +
        (target_draggable ? ' ' + render_message('curve.target.drag-hint', '— drag it to change the target') : '') +
        ' · ' +
        read_hint;

  return (
    <figure class="flex flex-col gap-2" data-testid="curve-figure">
      <figcaption class="flex flex-wrap items-center gap-x-4 gap-y-1">
        <h3
          class="text-[14px] font-semibold"
          title={`${curve.quantity_label} · ${curve.axis_label}`}
          data-testid="curve-heading"
        >
          {render_message_in(language, 'curve.heading', '{quantity} by {axis}', { quantity, axis })}
        </h3>
        <div class="ml-auto flex flex-wrap items-center gap-3 text-[12px] text-muted">
          <span class="flex items-center gap-1.5">
            <span class="inline-block h-[2.5px] w-4 rounded bg-brand-600" />
            {render_message('curve.legend.design', 'This design')}
          </span>
          <span class="flex items-center gap-1.5">
            <span class="inline-block h-2.5 w-2.5 rounded-full bg-signal" />
            {render_message('curve.legend.answer', 'The answer')}
          </span>
          {band && (
            <span class="chip chip-neutral" data-testid="curve-band-chip">
              <span class="inline-block h-2.5 w-3 rounded-sm bg-curve-band ring-1 ring-brand-600/30" />
              {render_message('curve.legend.band', 'Band: {range}', { range: band.label })}
              <button
                type="button"
                class="ml-0.5 px-0.5 text-[13px] leading-none"
                aria-label={render_message('curve.band.remove', 'Remove the band')}
                title={render_message('curve.band.remove', 'Remove the band')}
                onClick={onRemoveBand}
              >
                ×
              </button>
            </span>
          )}
        </div>
        {simulation && (
          <p class="w-full text-[12px] text-muted">
            {render_message(
              'curve.simulation',
              'Simulated: {replications} replications per point (seed {seed}); the marked design is the result above.',
              { replications: format_count(simulation.replications_per_point), seed: String(simulation.seed) },
            )}
          </p>
        )}
      </figcaption>
      <svg
        ref={svg}
        viewBox={`0 0 ${VIEW.width} ${VIEW.height}`}
        class="w-full select-none outline-offset-4"
        role="img"
        tabIndex={0}
        aria-label={render_message_in(
          language,
          'curve.description',
          '{quantity} against {axis}; the design sits at {size} for {quantity_lower} {value}',
          {
            quantity,
            axis: curve.axis_label,
            size: format_plain(curve.operating.n, language),
            quantity_lower: sentence_lower(quantity),
            value: value_text(curve.operating.value, language),
          },
        )}
        data-testid="design-curve"
        data-scale={scale.log ? 'log' : 'linear'}
        onPointerMove={move_reading}
        onPointerLeave={() => !dragging_answer && setHovered(null)}
        onBlur={() => setHovered(null)}
        onKeyDown={keys}
      >
        {value_ticks(curve.quantity, top).map((tick) => (
          <g key={`v${tick}`}>
            <line x1={PLOT.left} x2={PLOT.right} y1={frame.y(tick)} y2={frame.y(tick)} stroke="var(--color-grid)" stroke-width="1" />
            {!crowds_target(tick) && (
              <text x={30} y={frame.y(tick) + 4} text-anchor="end" class="fill-muted font-mono text-[11px]">
                {probability ? format_fixed(tick, 1) : format_plain(tick)}
              </text>
            )}
          </g>
        ))}
        {scale.ticks(6).map((tick) => (
          <text key={`s${tick}`} x={frame.x(tick)} y={274} text-anchor="middle" class="fill-muted font-mono text-[11px]" data-testid="curve-size-tick">
            {localise_number(String(tick))}
          </text>
        ))}
        <text x={PLOT.right} y={296} text-anchor="end" class="fill-muted text-[11px]" data-testid="curve-axis-name">
          {scale.log ? render_message_in(language, 'curve.axis.log', '{axis}, logarithmic scale', { axis }) : axis}
        </text>
        {band_path && <path d={band_path} fill="var(--color-curve-band)" data-testid="curve-band" />}
        {target !== null && (
          <g data-testid="curve-target" data-value={target}>
            <line
              x1={PLOT.left}
              x2={PLOT.right}
              y1={frame.y(target)}
              y2={frame.y(target)}
              stroke="var(--color-ink-soft)"
              stroke-opacity="0.55"
              stroke-width="1.2"
              stroke-dasharray="5 4"
            />
            <text x={30} y={frame.y(target) + 4} text-anchor="end" class="fill-ink-soft font-mono text-[11px] font-semibold">
              {probability ? trimmed(target) : format_plain(target)}
            </text>
            {target_draggable && (
              <line
                x1={PLOT.left}
                x2={PLOT.right}
                y1={frame.y(target)}
                y2={frame.y(target)}
                stroke="transparent"
                stroke-width="14"
                class="cursor-ns-resize"
                data-testid="curve-target-handle"
                onPointerDown={start_target_drag}
                onPointerMove={move_target}
                onPointerUp={end_target_drag}
                onPointerCancel={end_target_drag}
              >
                <title>{render_message('curve.target.drag', 'Drag to change the target power')}</title>
              </line>
            )}
          </g>
        )}
        <path d={drawn} fill="none" stroke="var(--color-brand-600)" stroke-width="2.5" stroke-linejoin="round" stroke-linecap="round" data-testid="curve-path" />
        <g data-testid="curve-answer" data-n={curve.operating.n}>
          <line
            x1={frame.x(curve.operating.n)}
            x2={frame.x(curve.operating.n)}
            y1={frame.y(curve.operating.value)}
            y2={PLOT.bottom}
            stroke="var(--color-ink-soft)"
            stroke-opacity="0.45"
            stroke-dasharray="2 3"
          />
          <circle cx={frame.x(curve.operating.n)} cy={frame.y(curve.operating.value)} r={12} fill="var(--color-signal)" fill-opacity="0.25" />
          <circle
            cx={frame.x(curve.operating.n)}
            cy={frame.y(curve.operating.value)}
            r={6}
            fill="var(--color-signal)"
            stroke="var(--color-panel)"
            stroke-width="2.5"
          />
          {onSolveAt && (
            <circle
              cx={frame.x(curve.operating.n)}
              cy={frame.y(curve.operating.value)}
              r={14}
              fill="transparent"
              class="cursor-grab"
              data-testid="curve-answer-handle"
              onPointerDown={start_answer_drag}
              onPointerUp={end_answer_drag}
              onPointerCancel={end_answer_drag}
            >
              <title>{render_message('curve.point.drag', 'Drag along the curve to read another size')}</title>
            </circle>
          )}
        </g>
        {read_index !== null && (
          <g data-testid="curve-reading" data-n={read.n}>
            <line x1={frame.x(read.n)} x2={frame.x(read.n)} y1={frame.y(read.value)} y2={PLOT.bottom} stroke="var(--color-ink-soft)" stroke-opacity="0.35" stroke-dasharray="2 3" />
            <circle cx={frame.x(read.n)} cy={frame.y(read.value)} r={4} fill="var(--color-ink)" />
          </g>
        )}
        <g aria-hidden="true" data-testid="curve-readout" pointer-events="none">
          <rect x={box.x} y={box.y} width={box.width} height={box.height} rx={8} fill="var(--color-ink)" />
          <text x={box.x + 12} y={box.y + 19} class="fill-panel font-mono text-[12px] font-semibold">
            {first_line}
          </text>
          <text x={box.x + 12} y={box.y + 35} class="fill-panel font-mono text-[11px]" fill-opacity="0.72">
            {second_line}
          </text>
        </g>
      </svg>
      {pinned !== null && onSolveAt && (
        <div class="flex flex-wrap items-center gap-2" data-testid="curve-solve-at">
          <button
            type="button"
            class="btn"
            onClick={() => {
              const size = Math.round(points[pinned].n);
              setPinned(null);
              onSolveAt(size);
            }}
          >
            {render_message('curve.solve-at', 'Solve for the power at {size} {axis}', {
              size: format_plain(Math.round(points[pinned].n)),
              axis,
            })}
          </button>
          <button type="button" class="btn-ghost" onClick={() => setPinned(null)}>
            {render_message('curve.solve-at.back', 'Back to the answer')}
          </button>
        </div>
      )}
      <p class="text-[12px] text-muted" data-testid="curve-hint">
        {target_hint}
      </p>
    </figure>
  );
}
