// How long ago something happened, in whole minutes or hours.

import { render_message } from '../i18n/messages';

export function relative_time(then: number, now: number): string {
  const minutes = Math.floor((now - then) / 60_000);
  if (minutes < 1) return render_message('history.just-now', 'just now');
  if (minutes < 60) return render_message('history.minutes', '{count} min ago', { count: String(minutes) });
  return render_message('history.hours', '{count} h ago', { count: String(Math.floor(minutes / 60)) });
}
