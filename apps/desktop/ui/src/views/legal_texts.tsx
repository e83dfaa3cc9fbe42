// The maker's end-user licence agreement and privacy statement in the
// about section: one panel open at a time, the text in the interface
// language as paragraphs; a text the build does not hold yet says so.

import { useState } from 'preact/hooks';
import type { Lang } from '../i18n/language';
import { current_language } from '../i18n/language';
import { render_message } from '../i18n/messages';
import agreement_en from '../legal/licence-agreement.en.txt?raw';
import agreement_fr from '../legal/licence-agreement.fr.txt?raw';
import privacy_en from '../legal/privacy-statement.en.txt?raw';
import privacy_fr from '../legal/privacy-statement.fr.txt?raw';
import { legal_paragraphs } from '../legal/paragraphs';

type Legal = 'agreement' | 'privacy';

const TEXTS: Record<Legal, Record<Lang, string>> = {
  agreement: { en: agreement_en, fr: agreement_fr },
  privacy: { en: privacy_en, fr: privacy_fr },
};

export function LegalTexts() {
  const [open, setOpen] = useState<Legal | null>(null);
  const lang = current_language();
  const toggle = (which: Legal) => setOpen((now) => (now === which ? null : which));
  const paragraphs = open === null ? null : legal_paragraphs(TEXTS[open][lang]);
  return (
    <div class="px-4 pb-3">
      <div class="flex gap-2">
        <button type="button" class="btn" aria-expanded={open === 'agreement'} onClick={() => toggle('agreement')}>
          {render_message('settings.about.eula', 'End-user licence agreement')}
        </button>
        <button type="button" class="btn" aria-expanded={open === 'privacy'} onClick={() => toggle('privacy')}>
          {render_message('settings.about.privacy', 'Privacy statement')}
        </button>
      </div>
      {open !== null && (
        <div
          class="mt-3 max-h-[360px] overflow-auto rounded-lg border border-line p-3 text-[13px] leading-relaxed"
          lang={lang}
          data-testid="legal-text"
          data-legal={open}
        >
          {paragraphs === null ? (
            <p class="italic text-muted">{render_message('settings.about.text-not-in-build', "Sorvelt's text is not in this build yet.")}</p>
          ) : (
            paragraphs.map((p, i) => (
              <p key={i} class="mb-2 whitespace-pre-line last:mb-0">
                {p}
              </p>
            ))
          )}
        </div>
      )}
    </div>
  );
}
