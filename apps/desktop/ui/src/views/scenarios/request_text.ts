// A request's text, written once for each request the page holds: a
// project's requests may each hold a thousand numbers, and the view keys
// its curves and its rows by them at every drawing.

import type { ComputeRequest } from '../../records/records';

const request_texts = new WeakMap<ComputeRequest, string>();

export function request_text(request: ComputeRequest): string {
  let text = request_texts.get(request);
  if (text === undefined) {
    text = JSON.stringify(request);
    request_texts.set(request, text);
  }
  return text;
}
