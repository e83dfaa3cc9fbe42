// What the seal chip says of the project's latest seal.

import type { SealStatus } from '../records/records';
import { render_message } from '../i18n/messages';

export interface SealChip {
  text: string;
  tone: 'ok' | 'warn';
  title: string;
}

// "{date} at {time} UTC" from an RFC 3339 time ("2026-03-01T09:30:00Z").
export function seal_when(sealed_at: string): string {
  return render_message('seal.when', '{date} at {time} UTC', {
    date: sealed_at.slice(0, 10),
    time: sealed_at.slice(11, 16),
  });
}

// saved: the project's file holds the seal (saved since sealing).
export function seal_chip(status: SealStatus, saved: boolean): SealChip {
  const when = seal_when(status.sealed_at);
  if (!status.intact) {
    return {
      text: render_message('seal.state.damaged', 'Seal damaged: the sealed document does not match its seal'),
      tone: 'warn',
      title: status.digest,
    };
  }
  if (!status.unchanged) {
    return {
      text: render_message('seal.state.changed', 'Changed since sealed {when}', { when }),
      tone: 'warn',
      title: status.digest,
    };
  }
  const digest = status.digest.slice(0, 12);
  if (!saved) {
    return {
      text: render_message('seal.state.unsaved', 'Sealed {when} · {digest}, not saved yet', { when, digest }),
      tone: 'warn',
      title: status.digest,
    };
  }
  return {
    text: render_message('seal.state.sealed', 'Sealed {when} · {digest}', { when, digest }),
    tone: 'ok',
    title: status.digest,
  };
}
