// A Word file read as its reader reads it: laid out by LibreOffice, printed
// to PDF, and that PDF's text as poppler lays it out; the pages kept beside
// the screenshots under the name given.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { keep_pages } from './harness';

export function word_as_laid_out(docx: string, kept: string): string {
  const out = mkdtempSync(join(tmpdir(), 'ulvarn-docx-'));
  try {
    execFileSync('soffice', [`-env:UserInstallation=file://${out}/profile`, '--headless', '--convert-to', 'pdf', '--outdir', out, docx], {
      stdio: 'ignore',
      timeout: 180_000,
    });
    const pdf = join(out, docx.split('/').at(-1)!.replace(/\.docx$/, '.pdf'));
    keep_pages(pdf, kept);
    return execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
}
