// What a failed command gives back, as text for the user.

import { render_message } from '../i18n/messages';
import type { UnopenedProject, UnsealedPlan } from '../records/records';

// A failure shown to the user: the parsed ComputeError's fields, when the
// failure was one, and its message.
export interface CommandError {
  message: string;
  kind?: string;
  param_id?: string;
  [key: string]: unknown;
}

function message_of(record: Record<string, unknown>): string {
  if (typeof record.reason === 'string') return record.reason;
  if (typeof record.detail === 'string') return record.detail;
  const text = (key: string) => String(record[key] ?? '');
  switch (record.kind) {
    case 'missing_parameter':
      return render_message('errors.missing-parameter', 'missing required value: {param}', {
        param: text('param_id'),
      });
    case 'unknown_method':
      return render_message('errors.unknown-method', 'unknown method {method}', { method: text('method_id') });
    case 'unknown_modifier':
      return render_message('errors.unknown-modifier', 'unknown modifier {modifier}', {
        modifier: text('modifier_id'),
      });
    case 'modifier_not_admitted':
      return render_message('errors.modifier-not-admitted', '{method} does not admit the {modifier} modifier', {
        method: text('method_id'),
        modifier: text('modifier_id'),
      });
    case 'unknown_parameterisation':
      return typeof record.variant === 'string'
        ? render_message('errors.unknown-parameterisation.variant', 'unknown way of entering {group}: {variant}', {
            group: text('group'),
            variant: record.variant,
          })
        : render_message('errors.unknown-parameterisation', 'unknown way of entering {group}', {
            group: text('group'),
          });
    case 'cancelled':
      return render_message('errors.cancelled', 'the calculation was cancelled');
    default:
      return JSON.stringify(record);
  }
}

// A rejected command as a record: a ComputeError's JSON keeps its fields and
// gains its message; any other text is its own message.
export function parse_command_error(error: unknown): CommandError {
  if (typeof error !== 'string') return { message: String(error) };
  let parsed: unknown;
  try {
    parsed = JSON.parse(error);
  } catch {
    return { message: error };
  }
  if (typeof parsed !== 'object' || parsed === null || Array.isArray(parsed)) return { message: error };
  const record = parsed as Record<string, unknown>;
  return { ...record, message: message_of(record) };
}

// A failure as a status text; the shell's texts for a file dialog closed
// without a choice become the interface's own.
export function dialog_status_text(error: unknown): string {
  const text = String(error);
  switch (text) {
    case 'export cancelled':
      return render_message('status.cancelled.export', 'export cancelled');
    case 'save cancelled':
      return render_message('status.cancelled.save', 'save cancelled');
    case 'open cancelled':
      return render_message('status.cancelled.open', 'open cancelled');
    default:
      return text;
  }
}

const UNOPENED_CAUSES: readonly string[] = ['damaged', 'newer', 'unreadable'];

// The file that open_project chose but could not open, when that is what the
// failure says; none for any other failure.
export function unopened_project(error: unknown): UnopenedProject | null {
  const record = parse_command_error(error);
  if (record.kind !== 'project_not_opened') return null;
  const { file, path, cause, detail } = record;
  if (typeof file !== 'string' || typeof path !== 'string' || typeof detail !== 'string') return null;
  if (typeof cause !== 'string' || !UNOPENED_CAUSES.includes(cause)) return null;
  return { kind: 'project_not_opened', file, path, cause: cause as UnopenedProject['cause'], detail };
}

// The seal that seal_project refused, when that is what the failure says;
// none for any other failure.
export function unsealed_plan(error: unknown): UnsealedPlan | null {
  const record = parse_command_error(error);
  if (record.kind !== 'plan_not_sealed' || typeof record.reason !== 'string') return null;
  return { kind: 'plan_not_sealed', reason: record.reason };
}
